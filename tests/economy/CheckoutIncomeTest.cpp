/*
 * Checks an income meter that adds up the payments of the last sixty seconds and reports them as a
 * rate per minute. Each case restarts the meter at some time, records payments with absolute times
 * and reads it at chosen moments. Time counts in whole seconds, and before a full minute has
 * passed the sum is scaled by 60 over the time since the restart.
 */
#include "economy/CheckoutIncome.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Payment {
  double amount;
  double time;
};

struct Reading {
  double now;
  double perMinute;
};

// These payments are booked before any reading, so a reading must leave out later ones: at 4.9 s
// the 10 paid at 5.5 s does not count yet.
economy::CheckoutIncome Booked(double start, const std::vector<Payment>& payments) {
  economy::CheckoutIncome income;
  income.Restart(start);
  for (const Payment& payment : payments) income.Record(payment.amount, payment.time);
  return income;
}

TEST(CheckoutIncome, BeforeAMinuteWhatWasTakenIsScaledToAMinute) {
  const economy::CheckoutIncome income = Booked(0, {{10, 5.5}, {20, 14.2}});
  for (const Reading& r : std::vector<Reading>{
           {4.9, 0},    // nothing paid yet
           {6.0, 100},  // 10 in 6 s
           {15, 120},   // 30 in 15 s
           {30, 60},    // 30 in 30 s
           {59.5, 30 * 60 / 59.5},
           {60, 30},  // a whole minute: no more scaling
       }) {
    EXPECT_DOUBLE_EQ(income.PerMinute(r.now), r.perMinute) << "at " << r.now << " s";
  }
}

TEST(CheckoutIncome, AStartLaterInTheSessionScalesFromThere) {
  // The game scene may open after the splash: its first minute is its own.
  const economy::CheckoutIncome income = Booked(100, {{30, 110}});
  for (const Reading& r : std::vector<Reading>{{115, 120}, {130, 60}, {160, 30}, {169.5, 30}, {170, 0}}) {
    EXPECT_DOUBLE_EQ(income.PerMinute(r.now), r.perMinute) << "at " << r.now << " s";
  }
}

// The elapsed time is at least 1 s, so a reading at 0.25 s gives 10 * 60 / 1 = 600, not 2400.
TEST(CheckoutIncome, TheFirstSecondCountsAsAWholeOne) {
  const economy::CheckoutIncome income = Booked(0, {{10, 0.2}});
  EXPECT_DOUBLE_EQ(income.PerMinute(0.25), 600);
  EXPECT_DOUBLE_EQ(income.PerMinute(1.0), 600);
  EXPECT_DOUBLE_EQ(income.PerMinute(2.0), 300);
}

TEST(CheckoutIncome, AfterAMinuteEachPaymentCountsForSixtySecondsToTheSecond) {
  const economy::CheckoutIncome income = Booked(0, {{100, 0.5}, {10, 30.0}, {1, 59.9}, {1000, 75.25}});
  for (const Reading& r : std::vector<Reading>{
           {60.0, 10 + 1},  // the payment of second 0 has left
           {74.9, 11},
           {75.25, 1011},
           {89.99, 1011},
           {90.0, 1001},  // second 30 has left
           {118.99, 1001},
           {119.0, 1000},
           {134.99, 1000},
           {135.0, 0},
       }) {
    EXPECT_DOUBLE_EQ(income.PerMinute(r.now), r.perMinute) << "at " << r.now << " s";
  }
}

TEST(CheckoutIncome, ASecondComingRoundAgainForgetsWhatItHeldAMinuteBefore) {
  // Seconds 5, 65 and 185 share a place in the ring.
  economy::CheckoutIncome income = Booked(0, {{100, 5.1}});
  // Second 65 first drops the old 100, then adds up its own payments: 7 + 2 = 9.
  income.Record(7, 65.5);
  income.Record(2, 65.9);
  EXPECT_DOUBLE_EQ(income.TakenInWindow(66), 9);
  income.Record(3, 185.0);
  EXPECT_DOUBLE_EQ(income.TakenInWindow(185.5), 3);
  EXPECT_DOUBLE_EQ(income.TakenInWindow(500), 0) << "a long stretch without payments";
}

TEST(CheckoutIncome, ARestartForgetsEverything) {
  economy::CheckoutIncome income = Booked(0, {{500, 10}, {500, 50}});
  income.Restart(60);
  EXPECT_DOUBLE_EQ(income.PerMinute(60), 0);
  // The 500 of second 50 would still be in the window at 80, so 40 * 60 / 20 = 120 needs a real
  // clear.
  income.Record(40, 61.5);
  EXPECT_DOUBLE_EQ(income.PerMinute(80), 120);
}

}  // namespace
