/*
 * Defines the one settings object that the header declares for sharing.
 */
#include "products/common/CurrentSampleSettings.h"

Current_Sample_Settings CSSettings;
