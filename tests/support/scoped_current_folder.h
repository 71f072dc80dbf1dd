#pragma once
// The process's current folder as it was when the scope began, made current again when it ends:
// the folder lists make the folder they open current, and a test must not leave that behind.
#include <QDir>
#include <QString>

namespace testsupport {

class ScopedCurrentFolder {
public:
    ScopedCurrentFolder() : previous_(QDir::currentPath()) {}
    ~ScopedCurrentFolder() { QDir::setCurrent(previous_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    QString previous_;
};

} // namespace testsupport
