// What lies under a panel without a background of its own, kept so that the panel can paint it
// itself. A read-out panel on a group box takes a new text with every sample; without its own
// background each of its repaints has the group box (and the page under it) paint that place
// first. The backdrop is taken from the first whole screen paint of the panel, in the very pixels
// its parents painted, and given up when anything that makes them moves or changes: the panel's
// place or size, its showing, or its parent's place, size, palette, style, enabled state or
// activation. Only for panels with nothing but their parent beneath them.
#pragma once

#include <QImage>
#include <QObject>

class QPainter;
class QWidget;

namespace plat {

class PanelBackdrop : public QObject {
  public:
    explicit PanelBackdrop(QWidget* panel);
    ~PanelBackdrop() override;

    // At the start of the panel's paint: the kept backdrop drawn, or the one its parents just
    // painted kept. False when there is none, and the panel's background is its parents' paint.
    bool Cover(QPainter& p, const QRect& exposed);
    // The panel fills its own colour from now on (true), or again lets its parents show (false).
    void Set_Own_Fill(bool own);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool Take(QPainter& p, const QRect& exposed);
    void Forget();
    void Watch_Parent();

    QWidget* panel_;
    QObject* watchedParent_ = nullptr;
    QImage image_;
    bool kept_ = false;
    bool ownFill_ = false;
};

}  // namespace plat
