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
#include <functional>

class QPainter;
class QWidget;

namespace plat {

class PanelBackdrop : public QObject {
  public:
    explicit PanelBackdrop(QWidget* panel);
    ~PanelBackdrop() override;

    // At the start of the panel's paint: the kept backdrop drawn, or the one its parents just
    // painted kept, with the panel's frame over it. The frame (its bevel) is drawn into the kept
    // copy once for each look, a value that changes whenever the frame would draw otherwise.
    // False when there is no backdrop: the panel's background is then its parents' paint, and
    // the panel draws its frame itself.
    bool Cover(QPainter& p, const QRect& exposed, int look, const std::function<void(QPainter&)>& frame);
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
    QImage framed_;  // image_ with the frame of framedLook_ drawn over it; null until drawn
    int framedLook_ = 0;
    bool kept_ = false;
    bool ownFill_ = false;
};

}  // namespace plat
