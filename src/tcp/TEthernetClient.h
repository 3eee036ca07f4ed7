// The TCP client of one radiometer slot: for every code taken from the slot's ring it opens a
// connection from this PC's own address to the radiometer PC (a secondary client: to the host
// client's relay server), sends the code's request, reads the reply until the server closes the
// connection and hands it to the code's handler. Every wait is bounded: the connect by the
// protocol's 5 s, the reply by ETHCOM's reply time-out. A failed exchange is reported on the
// status bar and armed for one repeat by the main window's retry timer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Thread.h"

class PayloadReader;

class TEthernetClient : public plat::Thread {
  public:
    TEthernetClient(bool createSuspended, int slot);
    void WakeForTerminate() override;

    static constexpr int Buffer_Size = 2000000;
    static constexpr int Part_Size = Buffer_Size - 500;

    // The request of a code in Request_Buffer; its length, 0 for a code that sends nothing.
    int Build_Request(std::uint8_t code);
    // Hands the reply in Reply_Buffer (Reply_Length bytes) to the code's handler.
    void Handle_Reply(std::uint8_t code);
    // The dotted form of an address held in network byte order.
    static std::string IP_To_Text(std::uint32_t address);
    // The status text of a failed bind or connect.
    static std::string Bind_Error_Text(int error, std::uint32_t hostAddress);
    static std::string Connect_Error_Text(int error);

    std::vector<std::uint8_t> Reply_Buffer;
    std::vector<std::uint8_t> Request_Buffer;
    int Reply_Length = 0;
    std::int32_t Slot;
    std::uint8_t Host_Shown = 0;
    std::string Status_Text;
    // The handler refused the last reply (shorter than its fields, counts beyond their tables).
    bool Reply_Was_Refused = false;

    // File transfer (TcpFileTransfer.cpp). The requests of codes 9 and 13 in Request_Buffer,
    // their length (0: nothing is sent).
    int Send_File();
    int Append_File();
    // The offset in the host file of the next part to send.
    std::int32_t File_Offset = 0;
    // The longest radiometer path a send request can carry next to a full part.
    static constexpr int Max_Target_Path = Buffer_Size - Part_Size - 10;
    // The drives of the last configuration reply: the radiometer PC's, the host client's (this
    // PC's own over a direct connection, the relay's host through a relay) and those the file
    // manager's drive box shows, the radiometer PC's or the host client's as the link goes.
    std::vector<std::string> Rad_Drive_Name, Host_Drive_Name, Drive_Name;
    // The codes of the file manager's requests (7 to 19).
    static bool File_Code(std::uint8_t code) { return code >= 7 && code <= 19; }

  protected:
    void Execute() override;

  private:
    void Exchange(std::uint8_t code);
    void Exchange_Once(std::uint8_t code);
    void Fail_Exchange(std::uint8_t code);
    // Main-thread displays (queued: they only show).
    void Show_Status();
    void Show_Sent();
    void Show_Received();
    void Show_Connecting(bool on);
    void Show_Message();
    void Enable_Network_Retry();

    // File transfer (TcpFileTransfer.cpp): the parameters of codes 7, 8, 10 to 12 and 14 to 19,
    // the reply handlers, and the end of a chain that broke off.
    bool Put_File_Parameters(std::uint8_t code, std::vector<std::uint8_t>& b);
    int Send_Part(std::uint8_t code);
    bool Handle_File_Reply(std::uint8_t code);
    void Confirm_Sent_Part();
    bool Store_File();
    bool Store_Append_File();
    bool Store_Part(bool first);
    bool Store_File_List();
    bool Show_Directory();
    void Transfer_Broken(std::uint8_t code);
    void Transfer_Failed(const std::string& why);
    void Discard_Fetch();
    void Show_Transfer_Progress();
    // A file step whose reply was confirmed (set by the handlers, read after the exchange).
    bool File_Step_Done = false;
    // Why the current exchange failed (the status text it showed), empty while it did not.
    std::string Exchange_Why;
    // The part just built for sending, and where the next one begins.
    std::int32_t Sent_Part = 0, Next_Offset = 0;
    bool More_To_Send = false;
    // The file being fetched: the host path it is meant for and the working file its parts go to.
    std::string Fetch_Target, Fetch_Temp;

    // Reply handlers (TcpReplies.cpp, TcpStatusReplies.cpp, TcpRoles.cpp).
    void Take_Host_Role();
    // The file manager's captions, copy buttons and read-only state for a direct connection or
    // for a secondary client of a host PC; its drive box from Drive_Name.
    void Set_Connection_Role(bool direct);
    void Show_Drive_List();
    void Become_Secondary_Client();
    void Access_Refused();
    void After_Lock_Out();
    void Show_Access_Check();
    void Show_Password_Correct();
    void Show_Server_IP_Result();
    void Mark_Group_Request();
    bool Parse_Group_Status(PayloadReader& r);
    bool Parse_Configuration();
    bool Parse_Measurement_State(PayloadReader& r);
    void Measurement_Command_Taken(std::uint8_t code);
    bool Set_Host_Clock_From_Radiometer(PayloadReader& r);
    bool Parse_Radiometer_Time(PayloadReader& r);
    void get_complete_data_package();
    void Show_Reboot_Notice();
    // Over a direct connection, keeps reply bytes 1 up to end (the position the handler's
    // parse reached) in the code's relay cache.
    void Keep_For_Relay(std::uint8_t code, int end);
    // The reply's failure: the status text and the retry, as for a failed connection.
    void Reply_Refused(std::uint8_t code, const char* why);
};
