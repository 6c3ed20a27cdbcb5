#pragma once
// The clipboard, plain text only.
#include <string>

namespace orv {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

}  // namespace orv
