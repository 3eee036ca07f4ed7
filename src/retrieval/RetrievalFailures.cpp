/*
 * Turns the failures of a retrieval load into wording for the operator and the log.
 * Describe_Failure words one failure, and both Failures_Message and Failure_Log_Text build on it,
 * so the two name the same cause.
 */
#include "retrieval/RetrievalFailures.h"

#include <algorithm>

#include "base/TextFormat.h"

namespace {

constexpr const char* kCaption = "Retrieval Files Not Loaded";

std::string Damage_Text(const Text_Failure& f) {
    if (f.Line <= 0) return "damaged: " + f.Reason;
    // The reason is appended outside Sprintf, so a percent sign in it is never taken as a format.
    return Sprintf(f.AtEnd ? "damaged at line %d, where it ends: " : "damaged at line %d: ", f.Line) +
           f.Reason;
}

// "|" separates the parts of a message: a name from the instrument must not split it.
std::string Without_Separators(std::string text) {
    std::replace(text.begin(), text.end(), '|', '/');
    return text;
}

}  // namespace

std::string Describe_Failure(const Retrieval_Failure& failure) {
    // Tested first because Refusal carries a reason only for a refused file.
    if (failure.Result == Retrieval_Load::Missing) return "not found in archive";
    const Retrieval_Refusal& r = failure.Refusal;
    switch (r.Kind) {
        case Refusal_Kind::Damaged:
            return Damage_Text(r);
        case Refusal_Kind::Unfit:
            return "channels do not fit the instrument: " + r.Reason;
        case Refusal_Kind::Unreadable:
            return "cannot be read: " + r.Reason;
        case Refusal_Kind::Unsupported:
            break;
    }
    return r.Reason;
}

std::string Failures_Message(const std::vector<Retrieval_Failure>& failures) {
    if (failures.empty()) return {};
    const int n = static_cast<int>(failures.size());
    std::string list;
    for (const Retrieval_Failure& f : failures) {
        if (!list.empty()) list += '\n';
        // The whole line is cleaned, reason included, because a stray "|" in either would shift
        // the caption. Two failures give "2 retrieval files ...:|A: ...\nB: ...|Retrieval Files
        // Not Loaded".
        list += Without_Separators(f.Name + ": " + Describe_Failure(f));
    }
    return Sprintf("%d retrieval file%s of the measurement could not be loaded:", n, n == 1 ? "" : "s") +
           "|" + list + "|" + kCaption;
}

std::string Failure_Log_Text(const Retrieval_Failure& failure) {
    return "Retrieval " + failure.Name + " not loaded: " + Describe_Failure(failure);
}
