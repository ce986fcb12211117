// The human manager's club: the squad duties he has given (captain and
// set-piece takers) and his money in transfers this game. Both go with the
// saved game (savegame.h), each value in its own little-endian field.
#pragma once

#include <cstdint>

// The human manager's own choices of captain and set-piece takers (player
// numbers, -1 none). They stand while the player wears a shirt: the captain
// 1-11, a taker 2-11; otherwise the club's captain and the best starter are
// taken, and the takers picked become the human's choices (season/playfix.h).
struct HumanMatchChoices {
  int16_t captain;
  int16_t cornerTaker;   // ability 3 + ability 7
  int16_t freeKick;      // physical 14 + ability 7 + ability 4
  int16_t penaltyTaker;  // ability 3 + ability 7
};
extern HumanMatchChoices HumanChoices;

// The four duties in the order the game file keeps them: captain, corner
// taker, penalty taker, free-kick taker.
constexpr int HUMAN_DUTIES = 4;
int16_t* HumanDuty(int duty);
// A duty as read from a file: a player the world has (0 to the total player
// count - 1) or none (-1); anything else is taken as none.
int16_t HumanDuty_FromFile(int16_t value);

// The money of the human managers' clubs in transfers this game: fees paid,
// fees received and sell-on bonuses received.
extern int32_t HumanTransferSpent;
extern int32_t HumanTransferReceived;
extern int32_t HumanSellOnReceived;

// The transfer money as the game file keeps it: three int32, spent,
// received, sell-on received (12 bytes).
constexpr int32_t HUMAN_TRANSFER_MONEY_SIZE = 12;
void HumanTransferMoney_Pack(uint8_t* out);
void HumanTransferMoney_Unpack(const uint8_t* in);
