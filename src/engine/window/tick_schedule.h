#pragma once
// When the next tick of a timer is due, for a timer whose interval may change at every tick
// (the picture reveal's `Timer2`). Each tick is due one interval after the previous tick was
// due, not after it ran: the ticks' own work and a late wake-up do not add up, so a reveal of
// 100 steps lasts the sum of its intervals. Times are milliseconds on any steady clock.

namespace umnikon {

class TickSchedule {
  public:
    // The timer is switched on at `now`: its first tick is due `interval` later.
    void Start(double now, int interval);
    // A tick was run; the next is due `interval` after the one just run was due.
    void Ticked(int interval);
    // How long to wait from `now` for the next tick: whole milliseconds, rounded up so that it
    // never fires early, and 0 when it is already due.
    int WaitFrom(double now) const;
    double due() const { return due_; }

  private:
    double due_ = 0;
};

}  // namespace umnikon
