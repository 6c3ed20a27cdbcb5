#pragma once
// A printer job as "Print Roll" needs it: page size and resolution, pages of pictures,
// abort. Drawing is done on Canvas pages in device pixels.
#include <string>

#include "display/Canvas.h"

namespace orv {

struct PrinterPage {
    int width = 0, height = 0;     // printable area in device pixels
    int dotsPerInch = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Asks for a printer; false when the user cancelled or none exists.
    virtual bool begin(const std::string& jobName, PrinterPage& page) = 0;
    virtual void printPage(const Canvas& page) = 0;   // one page, then a new page
    virtual void end() = 0;
    virtual void abort() = 0;
};

}  // namespace orv
