/*
 * Works out the scale and offsets that centre an image on a page.
 */
#include "results/logic/PagePlacement.h"

#include <algorithm>
#include <cassert>

namespace quorbel {

PagePlacement fitCentred(double width, double height, double pageWidth, double pageHeight)
{
    assert(width > 0 && height > 0 && pageWidth > 0 && pageHeight > 0);
    // The smaller ratio keeps both sides on the page: 100 × 50 on 200 × 200 gives scale 2, left 0,
    // top 50.
    const double scale = std::min(pageWidth / width, pageHeight / height);
    return {
        .scale = scale,
        .left = (pageWidth - width * scale) / 2,
        .top = (pageHeight - height * scale) / 2,
    };
}

} // namespace quorbel
