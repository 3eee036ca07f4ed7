// The link tests' helpers live with the shared test support (the acquisition tests use them too).
#pragma once

#include "support/LinkTestSupport.h"
