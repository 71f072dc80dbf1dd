/*
 * Builds the "Motiv laden" tab. Layouts size a fixed-width left column and let the right side take
 * the rest of the width. In the left column the lists sit above a strip with the drive and filter
 * boxes. On the right, the preview frame sits above Panel14. The widgets inside the strip and
 * inside Panel14 sit at fixed pixel positions rather than in layouts. The screenshot run picks a
 * file here by setting DirectoryListBox1's folder and double-clicking FileListBox1, and it clicks
 * SizeBtn and FTiefeBtn.
 */
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "artwork/small_glyphs.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/paint_box.h"

namespace {

// Places a 25 by 25 tool button by absolute coordinates in parent, not through a layout, and draws
// its icon at artwork::kSmallGlyphSize.
QToolButton* makeGlyphButton(QWidget* parent, int left, int top, const QIcon& glyph, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(left, top, 25, 25);
    button->setIcon(glyph);
    button->setIconSize(QSize(artwork::kSmallGlyphSize, artwork::kSmallGlyphSize));
    button->setToolTip(hint);
    return button;
}

} // namespace

// "Motiv laden": the lists at the left (Panel9, 373 wide), the preview and its boxes at the right.
void TMainForm::BuildLoadTab()
{
    auto* tabLayout = new QHBoxLayout(TabSheet1);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);

    Panel9 = new QWidget(TabSheet1);
    // Each list is 185 wide and the spacing between them is 3, which gives exactly 373, so the two
    // lists fill the column with nothing left over.
    Panel9->setFixedWidth(373);
    tabLayout->addWidget(Panel9);
    auto* left = new QVBoxLayout(Panel9);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(3);
    DirectoryListBox1 = new vcl::DirectoryListBox(Panel9);
    DirectoryListBox1->setFixedWidth(185);
    DirectoryListBox1->setToolTip(QStringLiteral("Hiermit wählen Sie das Verzeichnis"));
    FileListBox1 = new vcl::FileListBox(Panel9);
    FileListBox1->setFixedWidth(185);
    FileListBox1->setToolTip(QStringLiteral("Hier können Sie sich die Datei aussuchen"));
    lists->addWidget(DirectoryListBox1);
    lists->addWidget(FileListBox1);
    // Stretch 1 gives the lists all the height the column has above the 25-pixel strip.
    left->addLayout(lists, 1);
    auto* strip = new QWidget(Panel9);
    strip->setFixedHeight(25);
    left->addWidget(strip);
    DriveComboBox1 = new vcl::DriveComboBox(strip);
    DriveComboBox1->setGeometry(0, 2, 185, 22);
    DriveComboBox1->setToolTip(QStringLiteral("Hiermit wählen Sie das Laufwerk"));
    FilterComboBox1 = new vcl::FilterComboBox(strip);
    // x 188 is the drive box's 185 plus 3, so the filter box lines up under the file list and ends
    // at 373 like it.
    FilterComboBox1->setGeometry(188, 2, 185, 22);
    FilterComboBox1->setToolTip(QStringLiteral("Hier können Sie die angezeigten Dateitypen wählen"));

    Panel12 = new QWidget(TabSheet1);
    tabLayout->addWidget(Panel12, 1);
    auto* right = new QVBoxLayout(Panel12);
    right->setContentsMargins(2, 0, 2, 0);
    right->setSpacing(0);
    RxLabel1 = new QLabel(QStringLiteral("Preview:"), Panel12);
    RxLabel1->setFixedHeight(17);
    right->addWidget(RxLabel1);
    Panel15 = new QFrame(Panel12);
    Panel15->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel15->setLineWidth(1);
    // Stretch 1 lets the boxed preview grow with the tab, while the label above and Panel14 below
    // keep fixed heights. The 1-pixel margins keep PaintBox1 inside the frame's line.
    right->addWidget(Panel15, 1);
    auto* previewLayout = new QVBoxLayout(Panel15);
    previewLayout->setContentsMargins(1, 1, 1, 1);
    PaintBox1 = new vcl::PaintBox(Panel15);
    PaintBox1->setToolTip(QStringLiteral("Zeigt eine Vorschau des geladenen Bildes"));
    previewLayout->addWidget(PaintBox1);

    Panel14 = new QWidget(Panel12);
    Panel14->setFixedHeight(109);
    right->addWidget(Panel14);
    MakeLabel(Panel14, QStringLiteral("Breite:"), 9, 10);
    MakeLabel(Panel14, QStringLiteral("Höhe:"), 9, 36);
    MakeLabel(Panel14, QStringLiteral("Farben:"), 9, 60);
    // Each box sits 4 pixels above its label so the texts line up. The boxes (59 + 126) and the
    // progress bar (9 + 176) all end at x 185, and the glyph buttons start at 192 beside them.
    Breit = MakeReadOnlyBox(Panel14, 59, 6, 126, QStringLiteral("320"),
                            QStringLiteral("Zeigt die Breite des gewählten Bildes in Pixeln"));
    Hoch = MakeReadOnlyBox(Panel14, 59, 32, 126, QStringLiteral("200"),
                           QStringLiteral("Zeigt die Höhe des gewählten Bildes in Pixeln"));
    Tief = MakeReadOnlyBox(Panel14, 59, 56, 126, QStringLiteral("256"),
                           QStringLiteral("Zeigt die Anzahl der Farben des gewählten Bildes"));
    ShowProzent = MakeProgressBar(Panel14, 9, 86, 176, 16,
                                  QStringLiteral("Zeigt den Fortschritt beim Laden des Bildes"));
    SizeBtn = makeGlyphButton(Panel14, 192, 8, QIcon(artwork::resizeGlyph()), QStringLiteral("Hiermit können Sie die Größe des Bildes ändern"));
    FTiefeBtn = makeGlyphButton(Panel14, 192, 48, QIcon(artwork::colourCountGlyph()),
                                QStringLiteral("Hiermit können Sie die Farbtiefe des Bides anpassen"));
}
