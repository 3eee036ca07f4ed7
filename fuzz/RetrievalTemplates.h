// The retrieval editor's templates of every product and retrieval type, as the editor writes
// them: the seeds of the targets that read retrieval texts. Needs the program's windows.
#pragma once

#include <functional>
#include <string>

namespace fuzz {

// Called once per template with the slot it loads into (PS_TMR for the Tmr table), a name
// ("retrieval-<product>-<type>") and the text.
using Retrieval_Template_Taker =
    std::function<void(int slot, const std::string& name, const std::string& text)>;
void Write_Retrieval_Templates(const Retrieval_Template_Taker& take);

}  // namespace fuzz
