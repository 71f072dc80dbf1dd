#pragma once
// The main window with the resize dialog made beside it, as at program start, a settings store
// in a folder of the test's own, and pictures of any size and depth put in place of the current
// one.
#include <QProgressBar>
#include <QTemporaryDir>

#include <random>
#include <vector>

#include "image/dib_access.h"
#include "main_form_fixture.h"
#include "mainwindow/retouch/resize_form.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/zelbrix.h"
#include "support/scoped_environment.h"

class FilterResizeTest : public MainFormTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        MainFormTest::SetUp();
        ResizeForm = new TResizeForm(form.get());
    }

    void TearDown() override
    {
        MainFormTest::TearDown();
        ResizeForm = nullptr;
    }

    // Makes the current picture: random pixel bytes and, for paletted depths, a palette of
    // distinct colours.
    void usePicture(int width, int height, int bits, unsigned seed = 1)
    {
        TDib dib{};
        newdib(dib, width, height, bits, nullptr, 0);
        ASSERT_NE(dib.Bits, nullptr);
        std::mt19937 random(seed);
        for (std::uint32_t i = 0; i < dib.BitmapInfo->bmiHeader.biSizeImage; ++i)
            dib.Bits[i] = std::uint8_t(random());
        const int entries = bits <= 8 ? 1 << bits : 0;
        for (int i = 0; i < entries; ++i) {
            const auto r = std::uint8_t(i * 7), g = std::uint8_t(255 - i), b = std::uint8_t(i / 3 + 40);
            dib.LogPalette.palPalEntry[i] = {r, g, b, 0};
            dib.BitmapInfo->bmiColors[i] = {b, g, r, 0};
        }
        if (entries > 0) {
            gdi::DeleteObject(dib.PaletteHandle);
            dib.PaletteHandle = gdi::CreatePalette(&dib.LogPalette);
        }
        deldib(form->Dib);
        form->Dib = dib;
    }

    static std::vector<std::uint8_t> pixelBytes(const TDib& dib)
    {
        return {dib.Bits, dib.Bits + dib.BitmapInfo->bmiHeader.biSizeImage};
    }

    // Every pixel's value, rows from the top; unlike the bytes, blind to the rows' padding.
    static std::vector<std::uint32_t> pixelValues(const TDib& dib)
    {
        std::vector<std::uint32_t> values;
        for (int y = 0; y < DibHeight(dib); ++y)
            for (int x = 0; x < DibWidth(dib); ++x)
                values.push_back(getpixel(dib, x, y));
        return values;
    }

    // Every value the bar takes from now on, in order.
    std::vector<int>& recordValues(QProgressBar* bar)
    {
        values.clear();
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [this](int v) { values.push_back(v); });
        return values;
    }

    QTemporaryDir config;
    testsupport::ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().toUtf8()};
    std::vector<int> values;
};
