#pragma once
// The size of a scrolled view: the zoom times the shared client size, each product rounded to
// the nearest integer with halves to the even neighbour.
#include <QSize>

QSize ZoomedViewSize(double zoom, int clientWidth, int clientHeight);
