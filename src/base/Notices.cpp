/*
 * Passes messages and yes/no questions to the installed Notices object, or writes them to stderr
 * when there is none.
 */
#include "base/Notices.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<Notices*> gNotices{nullptr};

void Log(const char* what, std::string_view text) {
    std::fprintf(stderr, "Orlenta %s: %.*s\n", what, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Install_Notices(Notices* notices) {
    gNotices = notices;
}

Notices* Installed_Notices() {
    return gNotices;
}

void Tell(Notice_Kind kind, std::string_view text) {
    // One load serves both the test and the call, so a concurrent Install_Notices(nullptr) cannot
    // turn the pointer null between them.
    if (Notices* n = gNotices) return n->Tell(kind, text);
    Log(kind == Notice_Kind::Warning ? "warning" : "notice", text);
}

bool Ask(std::string_view question, bool default_answer) {
    if (Notices* n = gNotices) return n->Ask(question, default_answer);
    Log(default_answer ? "question (answered yes)" : "question (answered no)", question);
    return default_answer;
}
