#pragma once
// The debug panel's pages about the app and the device: memory, system, screen, quality and
// environment. Each draws what the engine reports (headless: what is known). The device's
// unique identifier is never shown.

namespace bloomhold {

void DrawMemoryPage();
void DrawSystemPage();
void DrawScreenPage();
void DrawQualityPage();
void DrawEnvironmentPage();

}  // namespace bloomhold
