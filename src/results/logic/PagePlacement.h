#pragma once

namespace quorbel {

// Where an image goes on a page: scaled by `scale` (the same across and down) with its top left corner at
// (left, top), in the page's units.
struct PagePlacement {
    double scale = 1;
    double left = 0;
    double top = 0;

    friend bool operator==(const PagePlacement&, const PagePlacement&) = default;
};

// An image of width × height as large as fits on a page of pageWidth × pageHeight, its proportions kept and centred.
// All sizes are greater than zero.
PagePlacement fitCentred(double width, double height, double pageWidth, double pageHeight);

} // namespace quorbel
