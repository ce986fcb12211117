/*
 * Holds the human manager's duty choices and transfer money: a duty number picks a HumanChoices
 * field, a file value is checked against the world's players, and the three money totals go to and
 * from one twelve-byte field.
 */
#include "world/humanclub.h"

#include "engine/bytes.h"
#include "world/players.h"

HumanMatchChoices HumanChoices = {-1, -1, -1, -1};
int32_t HumanTransferSpent;
int32_t HumanTransferReceived;
int32_t HumanSellOnReceived;

// Goes by the file's order, not the struct's: duty 2 is the penalty taker and 3 the free-kick
// taker; any other number gives nullptr.
int16_t* HumanDuty(int duty) {
  switch (duty) {
    case 0: return &HumanChoices.captain;
    case 1: return &HumanChoices.cornerTaker;
    case 2: return &HumanChoices.penaltyTaker;
    case 3: return &HumanChoices.freeKick;
    default: return nullptr;
  }
}

int16_t HumanDuty_FromFile(int16_t value) { return value >= 0 && value < PlayerTotalCount ? value : int16_t{-1}; }

// Offsets 0, 4 and 8 must match those HumanTransferMoney_Unpack reads.
void HumanTransferMoney_Pack(uint8_t* out) {
  StoreI32(out, HumanTransferSpent);
  StoreI32(out + 4, HumanTransferReceived);
  StoreI32(out + 8, HumanSellOnReceived);
}

void HumanTransferMoney_Unpack(const uint8_t* in) {
  HumanTransferSpent = LoadI32(in);
  HumanTransferReceived = LoadI32(in + 4);
  HumanSellOnReceived = LoadI32(in + 8);
}
