#pragma once
// A fresh main window per test, with the program-level view size as at program start, and the
// message-box and modal responders removed afterwards. A window test prints to recorded raster
// pages: a print click must never reach the desktop's real printer (a stray job there also lands
// among the files the print-system tests wait for).
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/main_form.h"
#include "platform/messages/user_notice.h"
#include "platform/printer/printer.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test that opened a temporary folder in the folder list leaves it as the current
        // folder after deleting it; start each window from a folder that exists.
        if (!QFileInfo::exists(QDir::currentPath()))
            QDir::setCurrent(QDir::tempPath());
        printer::Printer().UseRasterPages(pageSetup());
        ViewClientWidth = 341;
        ViewClientHeight = 277;
        form = std::make_unique<TMainForm>();
    }

    void TearDown() override
    {
        form.reset();
    }

    // The recorded printer's pages, for fixtures that need a known printable area.
    virtual printer::RasterPageSetup pageSetup() const { return printer::RasterPageSetup(); }

    // Records every message box and answers it with `answer`.
    void AnswerMessageBoxes(int answer)
    {
        vcl::SetMessageBoxResponder([this, answer](const vcl::MessageBoxCall& call) {
            boxes.push_back(call);
            return answer;
        });
    }

    // The drawing routine's notices reach the test as the program's message boxes do.
    msg::NoticeSinkScope noticeBoxes{vcl::showNoticeBox};
    // Whatever responders a test sets go with the test, once the window has gone.
    vcl::MessageBoxResponderScope messageBoxResponder;
    vcl::ModalResponderScope modalResponder;
    std::unique_ptr<TMainForm> form;
    std::vector<vcl::MessageBoxCall> boxes;
};
