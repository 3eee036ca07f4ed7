// A window variable whose window is made when it is first needed instead of at start.
//
// It reads like the plain pointer it replaces: X->member, if (X), X == nullptr, X passed where a
// T* or a Form* is wanted, X = nullptr once the window is gone. While the window is due (armed)
// but not yet made, it counts as existing (if (X) holds), as it would had it been made at start;
// the first ->, get() or conversion to a pointer makes it, on the main thread only, exactly as
// Application::CreateForm does, and then hands it to the after-creation handler, which gives it
// the state the start gave every window made before it.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"

namespace plat {

class Form;

// Thrown by a use whose window's creation failed; the failure has been shown already. The
// application drops the event that wanted the window, and the program goes on.
class Form_Creation_Failed : public std::exception {
  public:
    explicit Form_Creation_Failed(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

class Lazy_Form_Base {
  public:
    enum class State { Absent, Due, Creating, Created };

    // Makes the window due: from now on a use makes it. A made window stays as it is.
    void Arm();
    // Forgets the window (it is gone or was never due); the next start arms it again.
    void Forget();
    // Makes the window now if it is due (main thread only); the window, or nullptr when it is not
    // due. A creation that fails is shown (once) and throws Form_Creation_Failed; the window
    // stays due. Reached from its own construction, it fails that creation; off the main thread
    // the program stops.
    Form* Obtain();
    // The window if it has been made, nullptr otherwise; never makes it.
    Form* Existing() const { return form_; }
    bool Created() const { return state_ == State::Created; }
    State Current_State() const { return state_; }
    const char* Name() const { return name_; }
    explicit operator bool() const { return state_ != State::Absent; }

    // Called with every window made at its first use, right after its creation handler.
    static void SetAfterCreation(std::function<void(Form&)> handler);
    // The windows made at their first use so far, in that order (cleared by ResetCreatedList).
    static const std::vector<const Lazy_Form_Base*>& CreatedList();
    static void ResetCreatedList();

  protected:
    using Maker = void (*)(Lazy_Form_Base& holder);
    constexpr Lazy_Form_Base(const char* name, Maker make) : name_(name), make_(make) {}
    // Takes the window: object is the T*, form the same window as a Form.
    void Adopt_Object(void* object, Form* form);
    // Registers a window just constructed with the application and runs its creation handler,
    // as Application::CreateForm does once it has set the variable.
    static void Register_With_Application(Form* form);
    void Creation_Failed();
    void* object_ = nullptr;
    Form* form_ = nullptr;

  private:
    const char* name_;
    Maker make_;
    State state_ = State::Absent;
};

template <class T>
class Lazy_Form : public Lazy_Form_Base {
  public:
    explicit constexpr Lazy_Form(const char* name) : Lazy_Form_Base(name, &Make) {}
    Lazy_Form(const Lazy_Form&) = delete;
    Lazy_Form& operator=(const Lazy_Form&) = delete;

    T* get() {
        if (!object_) Obtain();
        return static_cast<T*>(object_);
    }
    // A test (if (X), !X, X && ...) makes no window: without these, the conversion to a pointer
    // below would be the better match for a variable that is not const.
    explicit operator bool() { return Lazy_Form_Base::operator bool(); }
    explicit operator bool() const { return Lazy_Form_Base::operator bool(); }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    operator T*() { return get(); }
    // The window if made, without making it.
    T* existing() const { return static_cast<T*>(object_); }

    Lazy_Form& operator=(std::nullptr_t) {
        Forget();
        return *this;
    }
    // Takes a window made elsewhere (nullptr forgets).
    Lazy_Form& operator=(T* window) {
        if (window) {
            Adopt_Object(window, window);
        } else {
            Forget();
        }
        return *this;
    }

    friend bool operator==(const Lazy_Form& a, std::nullptr_t) { return !a; }
    // Compares with a window without making this one: a window not made yet is no other window.
    // (A template, so that it is preferred to converting this variable to a pointer, which would
    // make the window.)
    template <class P>
    friend bool operator==(const Lazy_Form& a, P* p) {
        return p ? a.existing() && static_cast<const P*>(a.existing()) == p : !a;
    }

  private:
    static void Make(Lazy_Form_Base& holder) {
        auto& self = static_cast<Lazy_Form&>(holder);
        T* window = new T();
        // Set before the creation handler runs, which may use the window's variable.
        self.object_ = window;
        self.form_ = window;
        Register_With_Application(window);
    }
};

}  // namespace plat
