// A user command shared by menu items and tool buttons: caption, hint, shortcut, enabled state.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {

// A control that shows an action (menu item, tool button): told of every change of the action
// and of its end, so that neither outlives the other unnoticed.
class ActionClient {
  public:
    virtual void ActionChanged() = 0;
    virtual void ActionDestroyed() = 0;

  protected:
    ~ActionClient() = default;
};

class Action {
  public:
    explicit Action(const std::string& caption = "", const std::string& hint = "")
        : caption_(caption), hint_(hint) {}

    void SetEnabled(bool on) {
        enabled_ = on;
        Changed();
    }
    bool Enabled() const { return enabled_; }
    void SetVisible(bool on) {
        visible_ = on;
        Changed();
    }
    bool Visible() const { return visible_; }
    void SetChecked(bool on) {
        checked_ = on;
        Changed();
    }
    bool Checked() const { return checked_; }
    void SetCaption(const std::string& c) {
        caption_ = c;
        Changed();
    }
    const std::string& Caption() const { return caption_; }
    void SetHint(const std::string& h) {
        hint_ = h;
        Changed();
    }
    const std::string& Hint() const { return hint_; }
    void SetShortCut(const std::string& s) {
        shortcut_ = s;
        Changed();
    }
    const std::string& ShortCut() const { return shortcut_; }

    // Runs the handler when enabled; true when it ran.
    bool Execute() {
        if (!enabled_ || !OnExecute) return false;
        OnExecute();
        return true;
    }
    std::function<void()> OnExecute;
    // Controls bound to the action refresh themselves through these.
    void AddListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
    void Attach(ActionClient* c) { clients_.list.push_back(c); }
    void Detach(ActionClient* c) { std::erase(clients_.list, c); }

  private:
    void Changed() {
        for (auto& f : listeners_) f();
        for (ActionClient* c : std::vector<ActionClient*>(clients_.list)) c->ActionChanged();
    }
    // The bound controls; a copy of an action starts without any, and an action that ends
    // lets its controls go.
    struct Clients {
        Clients() = default;
        Clients(const Clients&) {}
        Clients& operator=(const Clients&) { return *this; }
        ~Clients() {
            for (ActionClient* c : std::vector<ActionClient*>(list)) c->ActionDestroyed();
        }
        std::vector<ActionClient*> list;
    };
    std::string caption_;
    std::string hint_;
    std::string shortcut_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    std::vector<std::function<void()>> listeners_;
    Clients clients_;
};

}  // namespace plat
