#pragma once
// What closing a stand-in hands back to the code that opened it, while its real window is not
// built (screens/windows/PlaceholderWindow.h runs these once per showing, after it closed):
//   DailyWindow     the road goes on as the daily reward's closing would: the offline
//                   earnings open when "GuidedReborn" is set and more than 3600 s wait.
// Every other stand-in's caller waits for nothing (closing the real window gives its offer up
// too). A real window of an id never reads its entry; remove the entry when it lands.

namespace bloomhold {

// Installs the entries above; RegisterMetaWindows calls it.
void RegisterStandInClosings();

}  // namespace bloomhold
