#pragma once
// A distribution folder with its list, temporary menu folders, recorded message boxes and the
// three installer windows made as at start-up.
#include "installer/windows/installer_windows.h"
#include "platform/vcl/message_box.h"
#include "support/scoped_current_folder.h"
#include "support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class InstallerFixture : public ::testing::Test {
protected:
    static std::string Header()
    {
        return "VARNOLT (De)Install 2.0 - Install.log\r\nNicht ver\xE4ndern, nicht l\xF6schen!\r\n";
    }

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("dist");
    }

    void TearDown() override { quillset::destroyInstallerWindows(); }

    QString Dist(const QString& name = {}) const { return root.filePath("dist") + (name.isEmpty() ? "" : "/" + name); }

    void WriteDistFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Dist(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }

    // Writes "Install.log" into the distribution folder, makes it the current folder and makes
    // the windows.
    void StartWith(const std::string& listBytes)
    {
        WriteDistFile("Install.log", QByteArray(listBytes.data(), qsizetype(listBytes.size())));
        ASSERT_TRUE(QDir::setCurrent(Dist()));
        quillset::createInstallerWindows();
    }

    QTemporaryDir root;
    std::vector<vcl::MessageBoxCall> boxes;
    std::function<int(const vcl::MessageBoxCall&)> answer;
    vcl::MessageBoxResponderScope recordedBoxes{[this](const vcl::MessageBoxCall& call) {
        boxes.push_back(call);
        return answer ? answer(call) : int(vcl::IDOK);
    }};
    testsupport::ScopedCurrentFolder currentFolder;
    testsupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", QFile::encodeName(root.filePath("xdg-data"))};
    testsupport::ScopedEnvironment configHome{"XDG_CONFIG_HOME", QFile::encodeName(root.filePath("xdg-config"))};
};
