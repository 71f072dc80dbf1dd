/*
 * Gives every device its default DIB drawing: the chosen part is converted to a picture, then
 * drawn through drawImage.
 */
#include "platform/gdi/device.h"

#include "platform/gdi/dib_view.h"

namespace gdi {

void Device::drawDib(const QRect& dest, const DibView& dib, const QRect& source)
{
    drawImage(dest, dib.toImage(source));
}

} // namespace gdi
