/*
 * Writes the draft on a worker thread while a modal form polls it with a timer. Once the form has
 * closed, execute() stops and joins the worker and then commits the draft on the calling thread.
 */
#include "app/form_converting.h"

#include <utility>

namespace {

constexpr double progress_update_seconds = 0.1;
constexpr int below_normal_priority = -1;

} // namespace

FormConverting::FormConverting(Form& owner, skinner::Properties& properties,
                               audio::ChosenFile source, std::u16string target_path, int start,
                               int end)
    : FormDialog(owner, properties, u"FormConverting")
    , job_(std::move(source), std::move(target_path), start, end)
{
    show_progress();
}

FormConverting::Outcome FormConverting::execute()
{
    start();
    set_priority(below_normal_priority);
    const int progress_timer = start_timer(progress_update_seconds);
    do_modal();
    stop_timer(progress_timer);

    // After a Cancel this makes the worker leave its pass early, so join() need not wait for the
    // whole conversion. The join must precede commit(), which reads a flag that the worker writes
    // without a lock.
    job_.request_stop();
    join();
    if (!ran_to_its_end_)
        return Outcome::Cancelled;
    return job_.commit() ? Outcome::Made : Outcome::Failed;
}

void FormConverting::on_click(skinner::Control& sender, const skinner::ClickEvent& /*event*/)
{
    if (&sender == &cancel_button_)
        close();
}

void FormConverting::on_timer(int /*timer_id*/)
{
    show_progress();
    if (!is_running()) {
        // Set nowhere else, so closing by the button or by Escape counts as cancelled even if the
        // draft is complete.
        ran_to_its_end_ = true;
        close();
    }
}

void FormConverting::show_progress()
{
    const bool is_measuring = job_.pass() == ConversionJob::Pass::Measuring;
    status_.set_text(properties().translate(is_measuring ? u"Converting1" : u"Converting2"));
    progress_bar_.set_position(job_.progress());
}
