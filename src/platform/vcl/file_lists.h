#pragma once
// The linked drive, folder, file and file-type lists. They list synchronously, so what a handler
// reads is there at once. Drives are the mounted file systems ("/" first). Opening a folder in
// the folder list (double click or Enter) makes it the process's current folder and lists it in
// the linked file list; choosing a drive opens that drive's current folder; choosing a file type
// sets the file list's mask.
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include "platform/rtl/scoped_setting.h"

namespace vcl {

class DirectoryListBox;
class FileListBox;

// The mount points of the real file systems in a /proc/mounts text, "/" first, then sorted.
QStringList MountPointsFromTable(const QString& mountsText);
// The mounted drives of this machine.
QStringList MountedDrives();
// Tests can give the lists other drives (folders standing in for mount points); empty asks the
// machine again.
void SetDrivesOverride(const QStringList& drives);
using DrivesOverrideScope = rtl::ScopedSetting<SetDrivesOverride>;
// The drive of a folder: of the drives given, the longest one that holds it.
QString DriveOfPath(const QString& path, const QStringList& drives);
// Whether a file name matches a mask such as "*.bmp;*.dib" (case-insensitive; "*.*" is all).
bool MatchesMask(const QString& fileName, const QString& mask);

class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    QString Drive() const;
    void SetDrive(const QString& drive);
    // The built-in link: a change of drive sets the folder list's drive.
    void SetDirList(DirectoryListBox* list) { dirList_ = list; }

signals:
    void Change();

private:
    DirectoryListBox* dirList_ = nullptr;
    QString drive_;
};

class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    // Shows the process's current folder.
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // The folder last opened.
    QString Directory() const { return directory_; }
    // Opens a folder: it becomes the process's current folder and the linked file list shows it.
    // False (and nothing changes) when it cannot be opened.
    bool SetDirectory(const QString& path);
    QString Drive() const;
    // Opens the drive's current folder: the folder last opened on it, else its root.
    void SetDrive(const QString& drive);
    void SetFileList(FileListBox* list);
    // The folder of a line of the list.
    QString PathAt(int row) const;

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fill();
    void openRow(int row);

    QString directory_;
    FileListBox* fileList_ = nullptr;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Directory() const { return directory_; }
    void SetDirectory(const QString& path);
    QString Mask() const { return mask_; }
    void SetMask(const QString& mask);
    // Lists the folder again; the selected file stays selected while it is there. A new folder
    // or mask is listed with nothing selected.
    void Update();

    // -1 when nothing is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The selected name (without folder); empty when nothing is selected.
    QString FileName() const;
    QStringList Items() const;

signals:
    void DblClick();
    // The key as the class library codes keys: VK_RETURN (13) for Return and Enter.
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fill(const QString& selected);

    QString directory_;
    QString mask_ = QStringLiteral("*.*");
};

// Key codes of the class library for the keys that differ from Qt's.
int VirtualKeyCode(int qtKey);
constexpr int VK_RETURN = 13;

class FilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FilterComboBox(QWidget* parent = nullptr);

    // "Beschreibung|*.ext;*.ext|Beschreibung|...": the descriptions are offered, the first chosen.
    void SetFilter(const QString& filter);
    QString Filter() const { return filter_; }
    QString Mask() const;
    void SetFileList(FileListBox* list);

signals:
    void Change();

private:
    QString filter_;
    QStringList masks_;
    FileListBox* fileList_ = nullptr;
};

} // namespace vcl
