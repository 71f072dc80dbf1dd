/*
 * Seeds rand from the clock, resets the layout and drag state, and fills the loading filter and
 * the retouch filter list. It starts the program with a blank 320 x 200, 8-bit image whose crop
 * rectangle covers all of it, then updates the paper, options and sizes before naming the help
 * file in the program folder.
 */
#include <QComboBox>
#include <QDateTime>
#include <cstdlib>
#include <cstring>

#include "image/dib_access.h"
#include "mainwindow/help_file.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/file_lists.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/filter_table.h"

// Prepares everything that the other parts of the program read.
void TMainForm::FormCreate()
{
    const QString programFolder = ProgramFolder();
    std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    std::memset(PageOff, 0, sizeof PageOff);
    FrameDragging = 0;
    InLayoutUpdate = false;
    PosterWidthSheets = 1.0;
    PosterHeightSheets = 1.0;
    SheetsAcross = 1;
    SheetsDown = 1;

    FilterComboBox1->SetFilter(QString::fromUtf8(GetDIBOpenFilter()));

    TDib blank{};
    newdib(blank, 320, 200, 8, nullptr, 0);
    Dib = blank;
    // The crop rectangle holds inclusive corners: 0..319 by 0..199 for the blank image.
    CropRect = {0, 0, DibWidth(Dib) - 1, DibHeight(Dib) - 1};

    UpdatePaperFormat();
    UpdateOptions(this);
    WidthEditedLast = true;
    by_anpassen();

    FilterComboBox->clear();
    for (const TFilterEntry& entry : FilterTable)
        FilterComboBox->addItem(QString::fromUtf8(entry.FilterName));
    FilterComboBox->setCurrentIndex(0);

    SetApplicationHelpFile(programFolder + QStringLiteral("murvel2.hlp"));
}
