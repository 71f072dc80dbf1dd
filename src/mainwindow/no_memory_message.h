#pragma once
// The one message of an operation on the picture that could not get the memory it needs; the
// operation leaves the picture as it was.
class QWidget;

void showNoMemory(QWidget* owner);
