#pragma once

#include "app/conversion_job.h"
#include "app/form_dialog.h"
#include "base/thread.h"
#include "skinner/controls/control_button.h"
#include "skinner/controls/control_frame.h"
#include "skinner/controls/control_progress.h"

#include <string>

// Runs a conversion on a worker thread and shows how far it has come. The worker only writes the
// draft. The form puts that in place as it closes, so a Cancel is never too late to spare an older
// file.
class FormConverting final : public FormDialog, private liba::Thread {
public:
    enum class Outcome { Made, Failed, Cancelled };

    FormConverting(Form& owner, skinner::Properties& properties, audio::ChosenFile source,
                   std::u16string target_path, int start, int end);

    bool has_room() const { return job_.has_room(); }

    // Runs the form, once. The worker has ended when this returns.
    Outcome execute();

    void on_click(skinner::Control& sender, const skinner::ClickEvent& event) override;
    void on_timer(int timer_id) override;

private:
    void run() override { job_.write_draft(); }
    void show_progress();

    skinner::ControlButton cancel_button_{*this, u"btnCancel"};
    skinner::ControlProgress progress_bar_{*this, u"pbConverting"};
    skinner::ControlFrame status_{*this, u"frmConverting"};
    ConversionJob job_;
    bool ran_to_its_end_ = false;
};
