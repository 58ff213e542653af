# The writer reads the picture names of the dev tables (cards, items, equipment, buffs).
target_link_libraries(quor_devpack PRIVATE platform_media game_tables)
