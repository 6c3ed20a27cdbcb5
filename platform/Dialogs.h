#pragma once
// Modal message boxes, questions and file dialogs. Texts join paragraphs with "\r\r";
// the implementations show a "\r" as a line break.
#include <string>

namespace orv {

enum class Answer { Yes, No, Cancel };

struct FileDialogRequest {
    std::string title;        // empty: the platform's own ("Open", "Save")
    std::string filter;       // "Card Files|*.hpp|"
    std::string folder;       // initial folder; ignored when it does not exist
    std::string fileName;     // proposed name
    std::string extension;    // default extension, without the dot
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text) = 0;
    // Yes/No, or Yes/No/Cancel when `withCancel`; closing the box answers No (Cancel).
    virtual Answer ask(const std::string& text, bool withCancel) = 0;
    // The chosen path; empty when cancelled.
    virtual std::string openFile(const FileDialogRequest& request) = 0;
    virtual std::string saveFile(const FileDialogRequest& request) = 0;
};

}  // namespace orv
