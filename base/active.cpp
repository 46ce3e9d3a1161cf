#include "base/active.h"

#include "base/active_scheduler.h"
#include "base/application.h"
#include "base/fatal_error.h"

CActive::~CActive()
{
    if (active_)
        os::fatal_error(u"CActive::~CActive()", u"Active object is already active");
}

void CActive::set_active()
{
    scheduler().set_active(*this);
}

bool CActive::notify()
{
    return scheduler().notify(*this);
}

void CActive::cancel()
{
    if (active_)
        scheduler().cancel(*this);
}

CActiveScheduler& CActive::scheduler()
{
    return os::Application::instance()->scheduler();
}
