# The display clean-up helpers work on the display tree.
target_link_libraries(game_tables PUBLIC platform_display)
