#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded time.
#   tests/fuzz/run.sh [seconds per target, default 20]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build/fuzz"
seconds="${1:-${FUZZ_SECONDS:-20}}"
targets=(fuzz_frame_reader fuzz_attr_block fuzz_card_messages fuzz_battle_report fuzz_tower_messages fuzz_equipment_messages fuzz_png fuzz_arena_messages fuzz_world_boss_messages fuzz_rank_messages fuzz_full_war_messages fuzz_camp_war_messages fuzz_mail_messages fuzz_friend_messages fuzz_shop_messages fuzz_burn_boss_messages fuzz_auction_messages)
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQUOR_FUZZ=ON -DQUOR_TESTS=ON -DQUOR_BENCH=OFF -DQUOR_SANITIZE=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target "${targets[@]}" -j"${QUOR_JOBS:-$(nproc)}"

status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "== $t (${seconds}s)"
  if ! (cd "$build" && "$build/tests/fuzz/$t" -max_total_time="$seconds" -max_len=70000 -print_final_stats=1 \
      "$corpus"); then
    status=1
  fi
done
exit $status
