#pragma once

#include "publisher/panels/TestPanel.h"

namespace Wendrake {

// Tries the SDK's remaining services, and logs their answers.
class OtherPanel : public TestPanel {
public:
    static void Describe(Stage::Type<OtherPanel>& type);

    ButtonRef getQueryGameDateURL;
    ButtonRef setGameArchive;
    ButtonRef getGameArchive;
    ButtonRef UmCustomEvent;
    ButtonRef UmCustomEvents;
    ButtonRef getBlockedWords;
    ButtonRef clearGameArchive;
    ButtonRef requestChannelValue;

private:
    void OnStart() override;
    Stage::PublisherSdk& LoggingArchives();
};

}  // namespace Wendrake
