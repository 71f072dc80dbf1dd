#pragma once
// A horizontal track bar. Its position is always within its range: a write outside it takes the
// nearest bound. Change is raised whenever the position changes, by the user or the program.
#include <QSlider>

namespace vcl {

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void SetRange(int min, int max) { setRange(min, max); }
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }

signals:
    void Change();
};

} // namespace vcl
