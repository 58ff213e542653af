# The battle part writes its fights with the game's own report writer.
target_link_libraries(quor_devpack_lib PUBLIC game_battle)
target_compile_definitions(quor_devpack_lib PRIVATE QUOR_BATTLE_REPORTS_DIR="${CMAKE_CURRENT_LIST_DIR}/reports")
