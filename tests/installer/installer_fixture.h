#pragma once
// A distribution folder with its list, temporary menu folders, recorded message boxes and the
// three installer windows made as at start-up.
#include "installer/windows/installer_windows.h"
#include "platform/vcl/message_box.h"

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
        previousFolder = QDir::currentPath();
        QDir(root.path()).mkpath("dist");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("xdg-data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("xdg-config")));
        vcl::SetMessageBoxResponder([this](const vcl::MessageBoxCall& call) {
            boxes.push_back(call);
            return answer ? answer(call) : int(vcl::IDOK);
        });
    }

    void TearDown() override
    {
        quillset::DestroyInstallerWindows();
        vcl::SetMessageBoxResponder(nullptr);
        QDir::setCurrent(previousFolder);
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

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
        quillset::CreateInstallerWindows();
    }

    QTemporaryDir root;
    QString previousFolder;
    std::vector<vcl::MessageBoxCall> boxes;
    std::function<int(const vcl::MessageBoxCall&)> answer;
};
