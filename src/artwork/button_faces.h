#pragma once
// The faces of the main window's picture buttons: a rounded beige plate with the command in dark
// red or dark blue serif letters; pressed, the plate is grey and the letters are edged in light
// cyan (red words) or yellow (blue words).
#include <QPixmap>
#include <QSize>
#include <QStringList>

namespace artwork {

enum class Ink { Red, Blue };

// One face: the lines of text from the top (a first line of several may be set small).
struct FaceSpec {
    QStringList lines;
    Ink ink;
    QSize size;
    bool smallFirstLine = false;
};

// The seven faces of the eight pairs ("Go!" serves both print buttons).
enum class Face { Ende, Hilfe, Ueber, Go, DruckerEinrichten, TwainQuelleAuswahl, GoScan };
FaceSpec faceSpec(Face face);

QPixmap buttonFace(const FaceSpec& spec, bool pressed);
inline QPixmap buttonFace(Face face, bool pressed) { return buttonFace(faceSpec(face), pressed); }

} // namespace artwork
