#include "platform/PanelBackdrop.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include "platform/QtBridge.h"

namespace plat {

PanelBackdrop::PanelBackdrop(QWidget* panel) : QObject(panel), panel_(panel) {
    panel_->installEventFilter(this);
    Watch_Parent();
}

PanelBackdrop::~PanelBackdrop() = default;

bool PanelBackdrop::Cover(QPainter& p, const QRect& exposed, int look,
                          const std::function<void(QPainter&)>& frame) {
    if (ownFill_) return false;
    if (!kept_ && !Take(p, exposed)) return false;
    // A read-out's bevel is four lines, which cost more to draw than the whole copy: they are
    // drawn once, into a copy of the backdrop in the screen's own pixel format.
    if (framed_.isNull() || framedLook_ != look) {
        framed_ = image_.copy();
        QPainter fp(&framed_);
        frame(fp);
        framedLook_ = look;
    }
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, framed_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// Only a whole paint of the panel into the window's own image holds its parents' pixels under
// all of it: a grab paints into a picture of its own, a partial paint leaves the rest unpainted.
bool PanelBackdrop::Take(QPainter& p, const QRect& exposed) {
    if (Grab_Under_Way() || exposed != panel_->rect() || panel_->rect().isEmpty()) return false;
    QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    const QImage& screen = *static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || screen.devicePixelRatio() != 1.0) return false;
    const QRect place(t.map(QPoint(0, 0)), panel_->size());
    if (!screen.rect().contains(place)) return false;
    image_ = screen.copy(place);
    kept_ = true;
    panel_->setAttribute(Qt::WA_OpaquePaintEvent, true);
    return true;
}

void PanelBackdrop::Set_Own_Fill(bool own) {
    if (own == ownFill_) return;
    Forget();
    ownFill_ = own;
}

void PanelBackdrop::Forget() {
    if (!kept_) return;
    kept_ = false;
    image_ = QImage();
    framed_ = QImage();
    if (!ownFill_) panel_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    panel_->update();
}

void PanelBackdrop::Watch_Parent() {
    QObject* parent = panel_->parentWidget();
    if (parent == watchedParent_) return;
    if (watchedParent_) watchedParent_->removeEventFilter(this);
    watchedParent_ = parent;
    if (parent) parent->installEventFilter(this);
}

namespace {

// Events that move what lies under the panel (sent to the panel or to its parent).
bool Moves_Place(QEvent::Type t) {
    return t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide ||
           t == QEvent::ZOrderChange || t == QEvent::ParentChange;
}

// Events that change how the parent paints (the panel's own palette and state do not show).
bool Changes_Look(QEvent::Type t) {
    return t == QEvent::PaletteChange || t == QEvent::StyleChange || t == QEvent::EnabledChange ||
           t == QEvent::ActivationChange || t == QEvent::LayoutDirectionChange || t == QEvent::FontChange;
}

}  // namespace

bool PanelBackdrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::ParentChange && watched == panel_) Watch_Parent();
    if (Moves_Place(t) || (watched != panel_ && Changes_Look(t))) Forget();
    return false;
}

}  // namespace plat
