/*
 * Sets up the content layer in one call: the clock's answers, the wallet reports, and the download
 * component with the names under which its three actions are registered.
 */
#include "content/integration/ClockAnswers.h"
#include "content/packages/DownloadContent.h"
#include "content/telemetry/WalletReports.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterContent(Registry& registry)
{
    AnswerClockRequests();
    ReportWalletChanges();
    registry.Add<DownloadContent>("DownloadContent")
        .Action("ProcessPendingDownloads", &DownloadContent::ProcessPendingDownloads)
        .Action("Cancel", &DownloadContent::Cancel)
        .Action("ListDownloads", &DownloadContent::ListDownloads);
}

} // namespace heartwick
