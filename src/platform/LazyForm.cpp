#include "platform/LazyForm.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/Form.h"
#include "platform/MainThread.h"

namespace plat {

namespace {

std::function<void(Form&)>& After_Creation() {
    static std::function<void(Form&)> handler;
    return handler;
}

std::vector<const Lazy_Form_Base*>& Created_List() {
    static std::vector<const Lazy_Form_Base*> list;
    return list;
}

// Widgets are made on the main thread only: a worker that reaches a window not made yet is a
// fault of the program (such a window has to be made at start), and making it there would
// corrupt the window system, so the program stops with the window's name.
[[noreturn]] void Refuse_Off_Main_Thread(const char* name) {
    std::fprintf(stderr,
                 "Orlenta: the window %s was first used by a worker thread; windows are made on "
                 "the main thread only\n",
                 name);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

void Lazy_Form_Base::SetAfterCreation(std::function<void(Form&)> handler) {
    After_Creation() = std::move(handler);
}

const std::vector<const Lazy_Form_Base*>& Lazy_Form_Base::CreatedList() {
    return Created_List();
}

void Lazy_Form_Base::ResetCreatedList() {
    Created_List().clear();
}

void Lazy_Form_Base::Arm() {
    if (state_ == State::Absent) state_ = State::Due;
}

void Lazy_Form_Base::Forget() {
    object_ = nullptr;
    form_ = nullptr;
    state_ = State::Absent;
}

// The window stays due: the next use tries again (a window whose creation handler failed has
// been registered already and goes with the others).
void Lazy_Form_Base::Creation_Failed() {
    object_ = nullptr;
    form_ = nullptr;
    state_ = State::Due;
}

void Lazy_Form_Base::Adopt_Object(void* object, Form* form) {
    object_ = object;
    form_ = form;
    state_ = State::Created;
}

void Lazy_Form_Base::Register_With_Application(Form* form) {
    Application::Instance().Adopt(form);
}

Form* Lazy_Form_Base::Obtain() {
    switch (state_) {
        case State::Created:
            return form_;
        case State::Absent:
            return nullptr;
        case State::Creating:
            // Reached from its own constructor (directly or through other windows).
            if (form_) return form_;  // from its creation handler: the window exists already
            throw std::logic_error(std::string("The window ") + name_ + " is used by its own creation");
        case State::Due:
            break;
    }
    if (!MainThread::IsCurrent()) Refuse_Off_Main_Thread(name_);
    state_ = State::Creating;
    try {
        make_(*this);
        state_ = State::Created;
    } catch (const Form_Creation_Failed&) {
        // A window this one's creation reached failed and was shown: this one fails with it.
        Creation_Failed();
        throw;
    } catch (const std::exception& e) {
        Creation_Failed();
        Application::Instance().ShowException(e.what());
        throw Form_Creation_Failed(e.what());
    } catch (...) {
        Creation_Failed();
        Application::Instance().ShowException("");
        throw Form_Creation_Failed("");
    }
    Created_List().push_back(this);
    if (After_Creation()) After_Creation()(*form_);
    return form_;
}

}  // namespace plat
