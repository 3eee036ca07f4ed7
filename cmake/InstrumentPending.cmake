# The instrument sources that still include a header above the instrument (a window, the main
# window, a live display). A source leaves the list in the change that makes it clean: from then on
# the build checks it. One path a line, sorted, so that removals in parallel merge.
set(ORLENTA_INSTRUMENT_PENDING
    src/acquisition/TGetDataPackage_Record.cpp
    src/acquisition/TGetDataPackage_Status.cpp
    src/level2/online/Level2Columns.cpp
    src/level2/online/Level2Infrared.cpp
    src/level2/online/Level2Profiles.cpp
    src/level2/online/Level2Retrievals.cpp
    src/products/common/BatchAge.cpp
    src/products/common/CurrentSampleFile.cpp
    src/products/profiles/ProfileHandler.cpp
    src/products/radiometric/BLBWindow.cpp
    src/products/radiometric/HKDWindow.cpp
    src/products/radiometric/IRTWindow.cpp
    src/products/radiometric/TDispBRT.cpp
    src/products/radiometric/METWindows.cpp
    src/products/radiometric/TDispIRT.cpp
    src/products/profiles/HPCWindow.cpp
    src/products/profiles/LPRWindow.cpp
    src/products/profiles/ProfileHandler.cpp
    src/products/retrieved/ATNWindow.cpp
    src/products/retrieved/ScalarChart.cpp
    src/products/retrieved/STACurrentSample.cpp
    src/products/retrieved/STAWindow.cpp
)
