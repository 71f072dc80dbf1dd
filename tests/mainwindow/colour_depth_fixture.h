#pragma once
// A main window with the two colour-depth dialogs made as the program body makes them, a
// picture of our choosing as Dib, and the values both progress bars take recorded.
#include <QProgressBar>
#include <gtest/gtest.h>

#include <vector>

#include "image/depth_test_pictures.h"
#include "main_form_fixture.h"
#include "mainwindow/image/depth_down_form.h"
#include "mainwindow/retouch/depth_change_form.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"

class ColourDepthTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        DepthDownForm = new TDepthDownForm(form.get());
        DepthChangeForm = new TDepthChangeForm(form.get());
        QObject::connect(form->ShowProzent, &QProgressBar::valueChanged,
                         [this](int v) { loadBar.push_back(v); });
        QObject::connect(form->ProRetusche, &QProgressBar::valueChanged,
                         [this](int v) { retouchBar.push_back(v); });
    }

    void TearDown() override
    {
        MainFormTest::TearDown();
        DepthDownForm = nullptr;
        DepthChangeForm = nullptr;
    }

    // Makes `picture` the current one and notes what lives, so that a test can prove a
    // conversion freed the old picture and everything it made but the new one.
    void usePicture(TDib picture)
    {
        ASSERT_NE(picture.MemHandle, 0u);
        deldib(form->Dib);
        form->Dib = picture;
        objectsBefore = gdi::LiveObjectCount() - (picture.PaletteHandle != 0 ? 1 : 0);
        picturesBefore = zelbrix::LivePictureCount();
        // A value the conversions never leave behind, so that their first reset shows.
        form->ShowProzent->setValue(37);
        form->ProRetusche->setValue(37);
        loadBar.clear();
        retouchBar.clear();
    }

    // Only the current picture, with its palette handle if it has one, has replaced the old.
    void expectNothingLeft()
    {
        EXPECT_EQ(zelbrix::LivePictureCount(), picturesBefore);
        EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore + (form->Dib.PaletteHandle != 0 ? 1 : 0));
    }

    std::vector<int> loadBar;
    std::vector<int> retouchBar;
    int objectsBefore = 0;
    int picturesBefore = 0;
};
