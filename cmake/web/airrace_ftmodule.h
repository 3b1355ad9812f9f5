/* The FreeType modules the browser build needs: the game's fonts are TrueType, drawn
 * with their own hinting (the autohinter for any glyph without) by the smooth
 * rasterizer. The other font formats would only be download. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
