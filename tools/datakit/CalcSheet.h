#pragma once
// Expands the readable calculator sheets of data/calcdata/ into calculator data
// files, and collects per section what the program-code translation files and the
// program-letter files need. The sheet format is described in data/calcdata/README.md.
#include <map>
#include <string>
#include <vector>

namespace orv::datakit {

struct SheetKey {
    std::string legend;
    int code = 0;
};

// What a sheet section asks to be written besides the data-file lines.
struct SheetOutputs {
    struct Table {
        std::string fileName;
        int lines = 256;
        std::map<int, std::string> textByCode;   // program code -> key legend
    };
    std::vector<Table> translations;   // "translate FILE LINES"
    std::vector<Table> letters;        // "letters FILE"
};

// Expands one sheet; false with `error` set on a bad directive.
bool expandSheet(const std::vector<std::string>& sheet, std::vector<std::string>& dataFile, SheetOutputs& outputs,
                 std::string& error);

// The program-letter text of a legend, in the letters the display's letter font has.
std::string letterText(const std::string& legend);

}  // namespace orv::datakit
