/*
 * Keeps each job page as a 24-bit raster device with its DC. A page becomes a QImage when the next
 * page starts or the job ends. abort drops the open page and every picture kept.
 */
#include "platform/printer/raster_page_backend.h"

#include "platform/gdi/gdi.h"

namespace printer {

RasterPageBackend::~RasterPageBackend()
{
    abort();
}

void RasterPageBackend::startPage()
{
    page_ = gdi::CreateRasterDevice(setup_.pageWidth, setup_.pageHeight, 24);
    pageDc_ = gdi::CreateDeviceDC(page_);
}

void RasterPageBackend::finishPage()
{
    // The picture is taken before its DC is deleted.
    pages_.push_back(gdi::RasterImage(pageDc_));
    gdi::DeleteDC(pageDc_);
    pageDc_ = 0;
    page_.reset();
}

void RasterPageBackend::beginDoc(const QString&)
{
    pages_.clear();
    startPage();
}

void RasterPageBackend::newPage()
{
    finishPage();
    startPage();
}

void RasterPageBackend::endDoc()
{
    finishPage();
}

void RasterPageBackend::abort()
{
    // After endDoc page_ is empty, so the destructor's call keeps the finished pages.
    if (!page_)
        return;
    gdi::DeleteDC(pageDc_);
    pageDc_ = 0;
    page_.reset();
    pages_.clear();
}

} // namespace printer
