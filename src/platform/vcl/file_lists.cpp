/*
 * Lists drives, folders and files for linked list widgets. Drives come from /proc/mounts or a test
 * override, through MountPointsFromTable and MountedDrives, and DriveOfPath picks the longest
 * drive holding a path. DriveComboBox passes a drive change to its DirectoryListBox. That list
 * opens the drive's last folder, makes it the process's current folder, refills itself and passes
 * the folder to its FileListBox. FilterComboBox passes masks to the same FileListBox. The last
 * folder of each drive and the drives override are function-local statics shared by every list.
 */
#include "platform/vcl/file_lists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/vcl/message_box.h"

namespace vcl {

namespace {

// Item data roles: the full folder path of a row, and its indent depth as read by IndentDelegate.
constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;
// Pixels of indent per level: a row at level 3 starts 30 pixels in.
constexpr int IndentPixels = 10;

// /proc/mounts writes a space, tab, newline and backslash in a path as an octal escape.
QString unescapeMountField(const QString& field)
{
    // Each backslash followed by three octal digits becomes one character, so "/mnt/my\040disk"
    // reads "/mnt/my disk"; a backslash without three valid digits after it is kept as it stands.
    QString out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool isRealFileSystem(const QString& device, const QString& type)
{
    // Network file systems count as real although their device is no path; any other type needs a
    // device starting with "/", which leaves out pseudo file systems such as proc or tmpfs.
    static const QStringList network = {QStringLiteral("nfs"), QStringLiteral("nfs4"),
                                        QStringLiteral("cifs"), QStringLiteral("smb3"),
                                        QStringLiteral("smbfs"), QStringLiteral("fuse.sshfs")};
    return device.startsWith(QLatin1Char('/')) || network.contains(type);
}

QString cleanFolder(const QString& path)
{
    // Makes the path absolute against the current folder and removes "." and ".." parts and
    // doubled slashes.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList& drivesOverride()
{
    // Empty until a test sets it; MountedDrives then reads the machine.
    static QStringList drives;
    return drives;
}

// The folder last opened on each drive, as a drive keeps its current folder.
QHash<QString, QString>& driveFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

// Case-insensitive first and by case only on a tie, so "A" and "a" never compare equal and always
// sort next to each other in a fixed order.
int compareNames(const QString& a, const QString& b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}

class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The item's rectangle moves right by its level times the indent so icon and text start
        // further in; sizeHint widens by the same amount so the text is not cut off.
        QStyleOptionViewItem o(option);
        o.rect.setLeft(o.rect.left() + index.data(LevelRole).toInt() * IndentPixels);
        QStyledItemDelegate::paint(painter, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += index.data(LevelRole).toInt() * IndentPixels;
        return s;
    }
};

} // namespace

QStringList MountPointsFromTable(const QString& mountsText)
{
    QStringList points;
    // Each line reads "device mountpoint type options ..."; lines with fewer than three fields are
    // skipped.
    const QStringList lines = mountsText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 3)
            continue;
        const QString point = unescapeMountField(f[1]);
        // The root is always kept; other points only when isRealFileSystem accepts their device
        // and type.
        if (point != QLatin1String("/") && !isRealFileSystem(f[0], f[2]))
            continue;
        if (!points.contains(point))
            points << point;
    }
    // The root is taken out and put back in front so it stays first after sorting; an empty or
    // unreadable table still gives just "/".
    points.removeAll(QStringLiteral("/"));
    std::sort(points.begin(), points.end());
    points.prepend(QStringLiteral("/"));
    return points;
}

void SetDrivesOverride(const QStringList& drives)
{
    drivesOverride() = drives;
}

QStringList MountedDrives()
{
    // A set override is returned unchecked, so tests can use plain folders as drives.
    if (!drivesOverride().isEmpty())
        return drivesOverride();
    // If /proc/mounts cannot be opened the text stays empty and only "/" is left.
    QFile file(QStringLiteral("/proc/mounts"));
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    QStringList drives;
    // Bind mounts of single files are not drives.
    for (const QString& point : MountPointsFromTable(text))
        if (point == QLatin1String("/") || QFileInfo(point).isDir())
            drives << point;
    return drives;
}

QString DriveOfPath(const QString& path, const QStringList& drives)
{
    // Example: with drives "/", "/mnt" and "/mnt/usb", the path "/mnt/usb/docs" is held by all
    // three and "/mnt/usb" wins as the longest. "/mntx" is held only by "/", because a drive must
    // match whole path parts. With no drives at all the answer is "/".
    const QString p = QDir::cleanPath(path);
    QString best = QStringLiteral("/");
    for (const QString& d : drives) {
        const bool holds = p == d || p.startsWith(d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/'));
        if (holds && d.size() > best.size())
            best = d;
    }
    return best;
}

bool MatchesMask(const QString& fileName, const QString& mask)
{
    // Patterns are split at semicolons and trimmed, and each becomes an anchored, case-insensitive
    // regular expression, so "*.bmp" matches "BILD.BMP" but not "a.bmp.txt"; an empty mask matches
    // nothing.
    const QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString pattern : patterns) {
        pattern = pattern.trimmed();
        // Checked before conversion so that "*.*" also matches names without a dot, which its
        // wildcard form would not.
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
            return true;
        const QRegularExpression re(
            QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

int VirtualKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return qtKey; // space, digits and letters have the same codes
    }
}

// Drive box.

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent)
{
    // Selects the drive of the process's current folder; if that drive is not among the items, as
    // with an override lacking it, the first item is shown.
    const QStringList drives = MountedDrives();
    addItems(drives);
    const QString current = DriveOfPath(QDir::currentPath(), drives);
    drive_ = current;
    setCurrentIndex(std::max(0, int(drives.indexOf(current))));
    // Connected only after the items are filled and chosen, so building the box emits no Change.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Choosing the drive already held does nothing; otherwise the linked folder list switches
        // before Change is emitted, so a handler sees the new folder.
        if (index < 0 || itemText(index) == drive_)
            return;
        drive_ = itemText(index);
        if (dirList_ != nullptr)
            dirList_->SetDrive(drive_);
        emit Change();
    });
}

QString DriveComboBox::Drive() const
{
    return drive_;
}

void DriveComboBox::SetDrive(const QString& drive)
{
    // An unknown drive is ignored; a known one goes through currentIndexChanged just like a user's
    // choice.
    const int index = findText(drive);
    if (index >= 0)
        setCurrentIndex(index);
}

// Folder list.

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent)
{
    // The starting folder is recorded as its drive's current folder before the first fill.
    setItemDelegate(new IndentDelegate(this));
    directory_ = cleanFolder(QDir::currentPath());
    driveFolders()[Drive()] = directory_;
    fill();
}

QString DirectoryListBox::Drive() const
{
    // Worked out anew from the folder each time, against the drives as they are read now.
    return DriveOfPath(directory_, MountedDrives());
}

QString DirectoryListBox::PathAt(int row) const
{
    const QListWidgetItem* it = item(row);
    return it != nullptr ? it->data(PathRole).toString() : QString();
}

bool DirectoryListBox::SetDirectory(const QString& path)
{
    const QString folder = cleanFolder(path);
    // setCurrent both tests that the folder can be entered and makes it the process's current
    // folder. On failure the stored folder and both lists stay as they were.
    if (!QDir::setCurrent(folder)) {
        MessageBox(this, QStringLiteral("Das Verzeichnis \"%1\" kann nicht geöffnet werden.").arg(folder),
                   QString(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // Reopening the same folder refills both lists, picking up new entries, but emits no Change.
    const bool changed = folder != directory_;
    directory_ = folder;
    driveFolders()[Drive()] = directory_;
    fill();
    if (fileList_ != nullptr)
        fileList_->SetDirectory(directory_);
    if (changed)
        emit Change();
    return true;
}

void DirectoryListBox::SetDrive(const QString& drive)
{
    const QString d = QDir::cleanPath(drive);
    // A drive that already holds the current folder keeps that folder.
    if (DriveOfPath(directory_, MountedDrives()) == d)
        return;
    // A remembered folder that has since vanished falls back to the drive's root: if
    // "/mnt/usb/old" is gone, "/mnt/usb" opens.
    QString folder = driveFolders().value(d);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = d;
    SetDirectory(folder);
}

void DirectoryListBox::SetFileList(FileListBox* list)
{
    // A new file list is pointed at this list's folder at once.
    fileList_ = list;
    if (fileList_ != nullptr)
        fileList_->SetDirectory(directory_);
}

void DirectoryListBox::fill()
{
    clear();
    const QStyle* st = style();
    const QIcon open = st->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = st->standardIcon(QStyle::SP_DirClosedIcon);

    // The path down to the current folder, each folder one level deeper...
    // A current folder that no longer exists has no absolute path; show the root then.
    if (!QDir::isAbsolutePath(directory_))
        directory_ = QStringLiteral("/");
    directory_ = QDir::cleanPath(directory_);
    QStringList chain = {directory_};
    // Example: "/home/user/docs" gives "/", "/home", "/home/user", "/home/user/docs" at levels 0
    // to 3. The loop also stops when a parent equals its child, so it cannot run forever.
    while (chain.first() != QLatin1String("/")) {
        const QString parent = QFileInfo(chain.first()).path();
        if (parent == chain.first())
            break;
        chain.prepend(parent);
    }
    int level = 0;
    for (const QString& folder : chain) {
        // The root shows as "/", every other folder by its last name only; the full path goes into
        // PathRole.
        const QString name = folder == QLatin1String("/") ? folder : QFileInfo(folder).fileName();
        auto* it = new QListWidgetItem(open, name, this);
        it->setData(PathRole, folder);
        it->setData(LevelRole, level++);
    }
    // The current folder, the last line of the chain, becomes the current row.
    setCurrentRow(count() - 1);
    // ... then its subfolders (not the hidden ones), sorted by name.
    QStringList subs = QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(subs.begin(), subs.end(), [](const QString& a, const QString& b) { return compareNames(a, b) < 0; });
    for (const QString& name : subs) {
        auto* it = new QListWidgetItem(closed, name, this);
        it->setData(PathRole, QDir(directory_).absoluteFilePath(name));
        // The level has already been counted past the current folder, so subfolders sit one level
        // deeper than it.
        it->setData(LevelRole, level);
    }
}

void DirectoryListBox::openRow(int row)
{
    const QString path = PathAt(row);
    // A row with no item, such as -1 when nothing is current, gives an empty path and is ignored.
    if (!path.isEmpty())
        SetDirectory(path);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter opens the current row instead of reaching the list's own key handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on empty space opens nothing.
    QListWidget::mouseDoubleClickEvent(event);
    if (QListWidgetItem* it = itemAt(event->position().toPoint()))
        openRow(row(it));
}

// File list.

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    // Lists the process's current folder with the default mask; Change is connected after this
    // first fill, so construction emits none.
    directory_ = cleanFolder(QDir::currentPath());
    Update();
    connect(this, &QListWidget::currentRowChanged, this, [this] { emit Change(); });
}

void FileListBox::SetDirectory(const QString& path)
{
    directory_ = cleanFolder(path);
    fill(QString());
}

void FileListBox::SetMask(const QString& mask)
{
    // An empty mask means all files.
    mask_ = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    fill(QString());
}

void FileListBox::Update()
{
    // The selected name is passed on so fill can select it again if it is still listed.
    fill(FileName());
}

void FileListBox::fill(const QString& selected)
{
    QStringList names;
    // Only plain, non-hidden files; the mask goes through MatchesMask rather than QDir's name
    // filters, so several patterns and the all-files shortcut work.
    const QStringList files = QDir(directory_).entryList(QDir::Files);
    for (const QString& name : files)
        if (MatchesMask(name, mask_))
            names << name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return compareNames(a, b) < 0; });
    clear();
    addItems(names);
    // indexOf gives -1 for a name that is no longer listed, which leaves nothing current.
    setCurrentRow(selected.isEmpty() ? -1 : int(names.indexOf(selected)));
}

int FileListBox::ItemIndex() const
{
    const QListWidgetItem* it = currentItem();
    // A current item counts only while it is also selected.
    return it != nullptr && it->isSelected() ? row(it) : -1;
}

void FileListBox::SetItemIndex(int index)
{
    // Out-of-range indexes clear the selection instead of being clamped: 5 on a list of three
    // gives -1.
    setCurrentRow(index >= 0 && index < count() ? index : -1);
}

QString FileListBox::FileName() const
{
    const int index = ItemIndex();
    return index >= 0 ? item(index)->text() : QString();
}

QStringList FileListBox::Items() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << item(i)->text();
    return names;
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    // KeyDown goes out for every key with the class library's code, before the list acts on the
    // key.
    emit KeyDown(VirtualKeyCode(event->key()), event->modifiers());
    // Return and Enter are the handler's alone; the list moves on every other key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QListWidget::keyPressEvent(event);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The list handles the click first, so the selection is up to date when DblClick goes out.
    QListWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

// File-type box.

FilterComboBox::FilterComboBox(QWidget* parent) : QComboBox(parent)
{
    // Each choice sets the linked file list's mask before Change is emitted.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (fileList_ != nullptr)
            fileList_->SetMask(Mask());
        emit Change();
    });
}

void FilterComboBox::SetFilter(const QString& filter)
{
    filter_ = filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    masks_.clear();
    // Parts pair up as description and mask: "Bitmaps|*.bmp;*.dib|Alle|*.*" offers "Bitmaps" and
    // "Alle" with masks "*.bmp;*.dib" and "*.*"; a trailing unpaired part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        names << parts[i];
        masks_ << parts[i + 1];
    }
    // Signals stay blocked while the items are replaced, so a new filter emits no Change, and the
    // mask is passed on by hand below.
    const QSignalBlocker quiet(this);
    clear();
    addItems(names);
    setCurrentIndex(names.isEmpty() ? -1 : 0);
    if (fileList_ != nullptr)
        fileList_->SetMask(Mask());
}

QString FilterComboBox::Mask() const
{
    const int index = currentIndex();
    // With no current choice, or no mask for it, every file is shown.
    return index >= 0 && index < masks_.size() ? masks_[index] : QStringLiteral("*.*");
}

void FilterComboBox::SetFileList(FileListBox* list)
{
    fileList_ = list;
    if (fileList_ != nullptr)
        fileList_->SetMask(Mask());
}

} // namespace vcl
