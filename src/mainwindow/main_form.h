#pragma once
// The poster printer's main window. One class holds the current picture and all working state;
// its methods live in src/mainwindow, those over the picture, poster and retouch libraries in a
// folder of the library's name there (src/mainwindow/poster, ...).
#include <QWidget>
#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/tdib.h"

class QCloseEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace vcl {
class CheckBox;
class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;
class PaintBox;
class PictureButton;
class PictureFace;
class RadioButton;
class SpinEdit;
} // namespace vcl

// Four signed 32-bit values, left, top, right, bottom.
struct TIntRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The handle the graphics library reports its progress to.
    gdi::HWND Handle() const { return Handle_; }

    // ---- fields, in declaration order; all zero until FormCreate sets them ----
    bool WidthEditedLast{};
    bool InLayoutUpdate{};
    std::int32_t SheetsAcross{};
    std::int32_t SheetsDown{};
    double PosterWidthSheets{};
    double PosterHeightSheets{};
    TDib Dib{};
    bool CutLines{};
    bool GlueLines{};
    bool NoLinesAtEdge{};
    bool CenterPoster{};
    bool FillSheets{};
    bool KeepAspect{};
    bool MarginNotes{};
    bool GlueMargin{};
    bool PrintGlueMargin{};
    bool NoGlueAtEdge{};
    bool ShowGlueMargin{};
    TIntRect CropRect{};
    TIntRect CropFrame{};
    bool NearFrameEdge{};
    std::int32_t FrameDragging{};
    bool GrabLeft{};
    bool GrabRight{};
    bool GrabTop{};
    bool GrabBottom{};
    double ViewScaleX{};
    double ViewScaleY{};
    std::int32_t ViewMaxX{};
    std::int32_t ViewMaxY{};
    std::uint8_t PageOff[101 * 101]{};
    double PassBorder{};
    double PassWidth{};
    double PassHeight{};
    double PassSpacing{};
    std::int32_t PassCopies{};
    TDib PassPreviewDib{};
    bool ScanBtnPressed{};
    bool TSetupBtnPressed{};
    bool SetupBtnPressed{};
    bool GoBtn1Pressed{};
    bool GoBtn2Pressed{};
    bool ueberbtnPressed{};
    bool HilfeBtnPressed{};
    bool EndeBtnPressed{};

    // ---- frame ----
    QWidget* Panel6{};
    QTabWidget* PageControl1{};
    QWidget* Panel7{};
    QWidget* Panel8{};

    // ---- tab 1 "Motiv laden" ----
    QWidget* TabSheet1{};
    QWidget* Panel9{};
    vcl::DirectoryListBox* DirectoryListBox1{};
    vcl::FileListBox* FileListBox1{};
    vcl::DriveComboBox* DriveComboBox1{};
    vcl::FilterComboBox* FilterComboBox1{};
    QWidget* Panel12{};
    QLabel* RxLabel1{};
    QFrame* Panel15{};
    vcl::PaintBox* PaintBox1{};
    QWidget* Panel14{};
    QLineEdit* Breit{};
    QLineEdit* Hoch{};
    QLineEdit* Tief{};
    QProgressBar* ShowProzent{};
    QToolButton* SizeBtn{};
    QToolButton* FTiefeBtn{};

    // ---- tab 2 "Scannen" ----
    QWidget* TabSheet10{};
    QFrame* Panel4{};
    QLabel* Image4{};
    QLabel* RxLabel10{};
    vcl::PictureFace* TSetupBtn{};
    vcl::PictureFace* TsetupBtnDown{};
    vcl::PictureFace* ScanBtn{};
    vcl::PictureFace* ScanBtnDown{};

    // ---- tab 3 "Retuschieren" ----
    QWidget* TabSheet8{};
    QScrollArea* ScrollBox1{};
    vcl::PaintBox* PaintBox2{};
    QLabel* RxLabel7{};
    vcl::SpinEdit* ZoomEd2{};
    QPushButton* HellpBtn{};
    QPushButton* RotLeftBtn{};
    QPushButton* RotRightBtn{};
    QPushButton* FlipHBtn{};
    QPushButton* FlipVBtn{};
    QPushButton* SchnittBtn{};
    QPushButton* SaveBtn{};
    QComboBox* FilterComboBox{};
    QPushButton* GoFilterBtn{};
    QProgressBar* ProRetusche{};

    // ---- tab 4 "Einstellungen" ----
    QWidget* TabSheet2{};
    QGroupBox* GroupBox2{};
    QLineEdit* Edit6{};
    QLineEdit* Edit7{};
    QLineEdit* Edit8{};
    QLineEdit* Edit9{};
    QLineEdit* Edit10{};
    QLineEdit* Edit1{};
    QLineEdit* Edit2{};
    vcl::PictureFace* SetupBtn{};
    vcl::PictureFace* SetupBtnDown{};
    QGroupBox* GroupBox1{};
    vcl::CheckBox* CheckBox1{};
    vcl::CheckBox* CheckBox2{};
    vcl::CheckBox* CheckBox3{};
    QGroupBox* GroupBox4{};
    vcl::CheckBox* CheckBox4{};
    vcl::CheckBox* CheckBox5{};
    vcl::CheckBox* CheckBox6{};
    QGroupBox* GroupBox3{};
    vcl::CheckBox* CutHintsCheck{};
    vcl::CheckBox* CheckBox8{};
    vcl::CheckBox* CheckBox9{};
    vcl::CheckBox* CheckBox10{};
    vcl::SpinEdit* KrandxlEd{};
    vcl::SpinEdit* KrandylEd{};
    QLabel* Image1{};

    // ---- tab 5 "Druckgröße" ----
    QWidget* TabSheet3{};
    QFrame* Panel2{};
    QLabel* Image2{};
    vcl::SpinEdit* BreitEd{};
    vcl::SpinEdit* HochEd{};
    vcl::SpinEdit* IncEd{};
    vcl::CheckBox* KrShowCheck{};
    QLabel* RxLabel25{};
    vcl::SpinEdit* ZoomEd{};
    QScrollArea* ScrollBox2{};
    vcl::PaintBox* VorschauBox{};

    // ---- tab 6 "Drucken" ----
    QWidget* TabSheet4{};
    QFrame* Panel3{};
    QLabel* Image3{};
    QGroupBox* GroupBox5{};
    vcl::RadioButton* RadioButton1{};
    vcl::RadioButton* RadioButton2{};
    QGroupBox* GroupBox6{};
    vcl::RadioButton* RadioButton3{};
    vcl::RadioButton* RadioButton4{};
    QProgressBar* ProgressBar1{};
    vcl::PictureFace* GoBtn1{};
    vcl::PictureFace* GoBtn1Down{};

    // ---- tab 7 "Paßbilder" ----
    QWidget* TabSheet9{};
    QFrame* Panel5{};
    QLabel* Image7{};
    QLabel* GrossLabel{};
    QLineEdit* GroesseLabel{};
    vcl::SpinEdit* Breit3ED{};
    vcl::SpinEdit* SpaceED{};
    vcl::SpinEdit* Rand3ED{};
    vcl::SpinEdit* Zoom3ED{};
    QScrollArea* ScrollBox3{};
    vcl::PaintBox* PaintBox3{};
    QProgressBar* Print3Pro{};
    vcl::PictureFace* GoBtn2{};
    vcl::PictureFace* GoBtn2Down{};

    // ---- bottom bar ----
    vcl::PictureFace* ueberbtn{};
    vcl::PictureFace* ueberBtn2{};
    vcl::PictureFace* HilfeBtn{};
    vcl::PictureFace* HilfeBtn2{};
    vcl::PictureFace* EndeBtn{};
    vcl::PictureFace* EndeBtnDown{};

    // ---- the eight picture-button pairs (their faces above) ----
    vcl::PictureButton* TSetupBtnPair{};
    vcl::PictureButton* ScanBtnPair{};
    vcl::PictureButton* SetupBtnPair{};
    vcl::PictureButton* GoBtn1Pair{};
    vcl::PictureButton* GoBtn2Pair{};
    vcl::PictureButton* ueberbtnPair{};
    vcl::PictureButton* HilfeBtnPair{};
    vcl::PictureButton* EndeBtnPair{};

    // ---- start-up, frame and shut-down ----
    void FormCreate();
    void WMUser(std::uintptr_t wParam);
    void Panel6Resize();
    void TabSheet3Resize();
    void TabSheet8Resize();
    void TabSheet9Resize();
    void QuitBtnClick(QObject* Sender);
    void HelpBtnClick(QObject* Sender);
    void AboutBitBtnClick(QObject* Sender);
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();

    // ---- picture buttons ----
    void EndeBtnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void EndeBtnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void EndeBtnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void HilfeBtnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void HilfeBtnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void HilfeBtnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ueberbtnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ueberbtnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void ueberbtnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GoBtn1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GoBtn1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void GoBtn1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GoBtn2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void GoBtn2MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void GoBtn2MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SetupBtnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SetupBtnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void SetupBtnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void TSetupBtnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void TSetupBtnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void TSetupBtnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ScanBtnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ScanBtnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void ScanBtnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // The rest state of a pair: normal face shown, pressed face hidden, flag clear.
    void ResetPictureButton(vcl::PictureFace* normal, vcl::PictureFace* pressed, bool& pressedFlag);
    void PassDruckClick(QObject* Sender);

    // ---- loading and the load-tab preview ----
    void FileListBox1DblClick(QObject* Sender);
    void FileListBox1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void PaintBox1Paint(QObject* Sender);
    std::int32_t zweihoch(std::int32_t n);

    // ---- poster options, paper format, layout, preview and print ----
    void UpdateOptions(QObject* Sender);
    void RxLabel25Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void UpdatePaperFormat();
    void BitBtn3Click(QObject* Sender);
    void KrandxlEdChange(QObject* Sender);
    void BreitEdChange(QObject* Sender);
    void HochEdChange(QObject* Sender);
    void by_anpassen();
    void IncEdChange(QObject* Sender);
    void PrintPage(gdi::HDC dc, std::int32_t column, std::int32_t row, std::int32_t left,
                   std::int32_t top, std::int32_t right, std::int32_t bottom, bool GlueFlag,
                   bool Printing);
    void SpezialPrintPage(gdi::HDC dc, std::int32_t column, std::int32_t row, std::int32_t left,
                          std::int32_t top, std::int32_t right, std::int32_t bottom, bool GlueFlag,
                          bool Printing);
    void VorschauBoxPaint(QObject* Sender);
    void XitOut(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void VorschauBoxMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                              int X, int Y);
    void klickpage(std::int32_t column, std::int32_t row);
    void ZoomEdChange(QObject* Sender);
    void PrintBtnClick(QObject* Sender);

    // ---- colour depth: increase, reduction, error diffusion, the colour-count dialog ----
    // Raises Dib to 4, 8 or 24 bits; Dib stays when the new picture cannot be made.
    void DepthUpTo(std::int32_t Target);
    // Bits 0-7, 8-15 and 16-23 of a packed colour.
    void getrgb24(std::uint32_t Colour, std::int32_t& First, std::int32_t& Second, std::int32_t& Third);
    // Lowers Dib to 1, 4 or 8 bits through the reduction dialog; says so when there is not
    // memory enough, and Dib stays.
    void DepthDownTo(std::int32_t Target);
    void FTiefeBtnClick(QObject* Sender);

    // ---- retouch view, crop frame; crop, mirror and rotate ----
    // Draws the picture and the crop frame; also called directly to draw at once.
    void PaintBox2Paint(QObject* Sender);
    void ZoomEd2Change(QObject* Sender);
    // Makes Cursor, a cursor identifier of the class library, PaintBox2's cursor when it has another.
    void setcursor_(std::int16_t Cursor);
    void PaintBox2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void PaintBox2MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void PaintBox2MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SchnittBtnClick(QObject* Sender);
    void FlipHBtnClick(QObject* Sender);
    void FlipVBtnClick(QObject* Sender);
    void RotLeftBtnClick(QObject* Sender);
    void RotRightBtnClick(QObject* Sender);

    // ---- saving; brightness and contrast ----
    void SaveBtnClick(QObject* Sender);
    void HellpBtnClick(QObject* Sender);
    // Adds Change (-127 to 127) to every colour channel of Dib, held within 0..255.
    void Helligkeit(std::int32_t Change);
    // Applies Percent (0 to 200, 100 changes nothing) as the contrast to every channel of Dib.
    void Kontrast(std::int32_t Percent);

    // ---- convolution filters; resize ----
    void GoFilterBtnClick(QObject* Sender);
    // e's kernel is transposed, as TransposeKernel returns it.
    void DibFilter(struct TFilterEntry e);
    void SizeBtnClick(QObject* Sender);
    // A scaled copy of the current picture into R, which the caller tests (R.Bits null: no
    // picture could be made); the picture operation, not the window's resize().
    void Resize(std::int32_t NewW, std::int32_t NewH, bool Interpolate, TDib& R);

    // ---- passport-photo sheet ----
    void PrintPassPage(gdi::HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom, bool Printing);
    void PaintBox3Paint(QObject* Sender);
    void ZoomEd3Change(QObject* Sender);

    // ---- scanning ----
    void TSetupBtnClick(QObject* Sender);
    void ScanBtnClick(QObject* Sender);
    // Makes `picture` the current picture the way a loaded file becomes it (loading.cpp).
    void TakeInPicture(const TDib& picture);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFrame();
    void BuildLoadTab();
    void BuildScanTab();
    void BuildRetouchTab();
    void BuildSettingsTab();
    void BuildSizeTab();
    void BuildPrintTab();
    void BuildPassTab();
    void BuildBottomBar();
    void ConnectEvents();
    // Each subsystem binds its own controls' events.
    void ConnectColourDepthEvents();
    void ConnectRetouchViewEvents();
    void ConnectSaveAndBrightnessEvents();
    void ConnectFilterAndResizeEvents();
    void ConnectPassEvents();
    void ConnectScanEvents();
    void FitTabView(QWidget* tab, QScrollArea* box, QWidget* view, vcl::SpinEdit* zoom);

    gdi::HWND Handle_{};
};

// The main window, reached by the other windows and the picture operations.
extern TMainForm* MainForm;

// The client size of the scroll box of whichever scrolled view's tab was resized last.
extern std::int32_t ViewClientWidth;
extern std::int32_t ViewClientHeight;
