/*
 * Runs a worker that sleeps on one event, takes the posted request code when woken and signals the
 * completion event that belongs to it.
 */
#include "diagnostics/THostAzimuth.h"

#include "link/Radiometer.h"
#include "link/TConnStatus.h"
#include "shell/TForm1.h"

THostAzimuth::THostAzimuth(bool createSuspended) {
    SetName("Host_Azimuth_Thread");
    if (!createSuspended) Start();
}

// Without this signal a sleeping thread would stay in Wait and not notice its termination.
void THostAzimuth::WakeForTerminate() {
    RAD.hHostAzimuth.Set();
}

void THostAzimuth::Execute() {
    while (!Terminated()) {
        RAD.hHostAzimuth.Wait();
        if (Terminated()) break;
        const int request = RAD.HostAzimuthRequest;
        if (request == 6) {
            plat::Lock lock(RAD.csAzimuthDrive);
            RAD.Open_Azimuth_Drive_Port(RAD.AzimuthPortNumber, RAD.AzimuthBaudRate);
            RAD.Azimuth_Drive_Found = 0;
            Synchronize([] {
                if (ConnStatus && Form1) ConnStatus->AzimuthMessage.SetCaption(Form1->TextTable[108]);
            });
            RAD.hConnectDone[2].Set();
        } else if (request == 5) {
            RAD.hHostAzimuthDone.Set();
        }
    }
}
