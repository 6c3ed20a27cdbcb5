#include "devtools/AsmListing.h"

#include "devtools/AsmSourceLine.h"

namespace orv {

namespace {

void padTo(std::string& text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
}

bool beginsWithThenGoTo(std::string_view code) {
    return lowerAscii(code.substr(0, 10)) == "then go to";
}

}  // namespace

std::string listingLine(int address, int machineWord, std::string_view text) {
    std::string line = "$" + hexText(static_cast<unsigned>(address) & 0xFFFF, 4) + " " +
                       hexText(static_cast<unsigned>(machineWord) & 0xFFF, 3) + "  ";

    std::string_view rest = trimLeftBlanks(text);
    // The label is what precedes the first colon of the code part, as the encoder
    // reads it; a colon inside a comment is not a label.
    std::string label;
    size_t colon = cutComment(rest).find(':');
    if (colon != std::string_view::npos) {
        label = std::string(rest.substr(0, colon + 1));
        rest = trimLeftBlanks(rest.substr(colon + 1));
    }
    padTo(label, 9);
    line += label;

    const std::string indent = beginsWithThenGoTo(rest) ? "    " : "";
    size_t comment = rest.find("//");
    if (comment == std::string_view::npos) {
        line += indent;
        line += rest;
        return line;
    }
    std::string code = indent + normaliseLine(rest.substr(0, comment));
    padTo(code, 24);
    line += code;
    line += rest.substr(comment);
    return line;
}

}  // namespace orv
