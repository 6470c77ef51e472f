-- SAMPLE DATA, NOT FROM REGULATIONS.
-- A small made-up set for dictionaries whose contents come from the suite's own data or from
-- the published regulations: a few chemical agents with limit values, protection means,
-- measuring methods, occupational diseases, risk-reduction methods, other factors and a
-- laboratory. It lets a new database be used and tested; replace it with the real data
-- before the results are relied on. The two limit-value rows 3054 and 3075 and the agent 862
-- with its synonym and its method link repeat rows of the upgrade's data set (the method 722
-- itself comes with the full set).

-- Chemical agents (100-1999) and their limit values (mg/m3; -1 = none).
INSERT INTO DCzynn VALUES (272, 'Nitroetan', '272', 'TCzynnikChem', 10, 'PChem', 0, '');
INSERT INTO DCzynn VALUES (343, 'Etano-1,2-diol (glikol etylenowy)', '343', 'TCzynnikChem', 10, 'PChem', 0, '');
INSERT INTO DCzynn VALUES (862, 'Butano-2,3-dion (diacetyl)', '862', 'TCzynnikChem', 10, 'PChem', 0, '');

INSERT INTO DNDSCHEM VALUES (1001, 272, 80, 160, -1, 8, '[ 79-24-3 ]', '1999-12-31', '2018-08-21', '', '', 1, 114, '', -1);
INSERT INTO DNDSCHEM VALUES (1002, 343, 15, 50, -1, 0, '[ 107-21-1 ]', '1999-12-31', '2018-08-21', '', '', 0, -1, '', -1);
INSERT INTO DNDSCHEM VALUES (3054, 343, 15, 50, -1, 8456, '[ 107-21-1 ]', '2018-08-21', '2100-01-01', '', '', 0, -1, 'H302', 2048);
INSERT INTO DNDSCHEM VALUES (3075, 272, 62, 186, -1, 8, '[ 79-24-3 ]', '2018-08-21', '2100-01-01', 'R10|R20/22|', 'B', 1, 114, 'H226,H332,H302', 2064);
INSERT INTO DSynChem (IDCzChem, NazwaSynonim) VALUES (862, 'Biacetyl');
INSERT INTO DMetCzyn (IDCzyn, IdMet) VALUES (862, 722);
INSERT INTO DNDSCHEM VALUES (3165, 862, 0.07, 0.2, -1, 0, '[ 431-03-8 ]', '2018-08-21', '2100-01-01', '', '', 0, -1, 'H226,H302,H317,H318,H331', -1);

-- Other factors of ranged kinds.
INSERT INTO DCzynn VALUES (2001, 'Ruchome elementy maszyn', '2001', 'TCzynnikMech', 120, 'PMech', 0, '');
INSERT INTO DCzynn VALUES (2002, 'Śliskie i nierówne powierzchnie', '2002', 'TCzynnikMech', 120, 'PMech', 0, '');
INSERT INTO DCzynn VALUES (2003, 'Ostre krawędzie i wystające elementy', '2003', 'TCzynnikMech', 120, 'PMech', 0, '');
INSERT INTO DCzynn VALUES (3001, 'Bakterie z rodzaju Legionella', '3001', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (5100, 'Kontakt z osobami agresywnymi', '5100', 'TCzynnikOper', 140, 'PPolicja', 0, '');

INSERT INTO DPlUszCzynn (Id, OpisCzyn) VALUES (1, 'interwencje w miejscach publicznych');
INSERT INTO DPlUszCzynn (Id, OpisCzyn) VALUES (2, 'konwojowanie osób');
INSERT INTO DPLPOWCZYNN (IdCzynn, IDUszCzynn, NrTypKryt) VALUES (5100, 1, 1);
INSERT INTO DPLPOWCZYNN (IdCzynn, IDUszCzynn, NrTypKryt) VALUES (5100, 2, 1);

-- Occupational diseases: the old list (ID < 99) and the new list (ID > 99).
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (1, '1', 'Zatrucia ostre albo przewlekłe lub ich następstwa, wywołane przez substancje chemiczne');
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (21, '21', 'Uszkodzenie słuchu spowodowane hałasem');
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (50, '50', 'Zespół wibracyjny');
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (101, '1', 'Zatrucia ostre albo przewlekłe lub ich następstwa, wywołane przez substancje chemiczne');
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (121, '21', 'Obustronny trwały odbiorczy ubytek słuchu spowodowany hałasem');
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (124, '24', 'Zespół wibracyjny wywołany działaniem drgań przenoszonych przez kończyny górne');

-- Measuring methods and the factors they apply to.
INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (0, 'PN-EN ISO 9612', 'Akustyka - Wyznaczanie zawodowej ekspozycji na hałas - Metoda techniczna');
INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (0, 'PN-Z-04008-7', 'Zasady pobierania próbek powietrza w środowisku pracy i interpretacji wyników');
INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (0, 'PN-EN 12464-1', 'Światło i oświetlenie - Oświetlenie miejsc pracy we wnętrzach');
INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (0, 'PN-EN ISO 5349-1', 'Drgania mechaniczne - Pomiar i wyznaczanie ekspozycji człowieka na drgania przenoszone przez kończyny górne');
INSERT INTO DMetCzyn (IDCzyn, IdMet) SELECT 30001, ID FROM DMetPom WHERE Symbol = 'PN-EN ISO 9612';
INSERT INTO DMetCzyn (IDCzyn, IdMet) SELECT 30004, ID FROM DMetPom WHERE Symbol = 'PN-EN ISO 9612';
INSERT INTO DMetCzyn (IDCzyn, IdMet) SELECT 272, ID FROM DMetPom WHERE Symbol = 'PN-Z-04008-7';
INSERT INTO DMetCzyn (IDCzyn, IdMet) SELECT 343, ID FROM DMetPom WHERE Symbol = 'PN-Z-04008-7';
INSERT INTO DMetCzyn (IDCzyn, IdMet) SELECT 10300, ID FROM DMetPom WHERE Symbol = 'PN-EN 12464-1';
INSERT INTO DMetCzyn (IDCzyn, IdMet) SELECT 10100, ID FROM DMetPom WHERE Symbol = 'PN-EN ISO 5349-1';

-- Collective protection means with the factor groups they serve.
INSERT INTO DOchrZb (Id, NazwaOchrZb) VALUES (0, 'Obudowy dźwiękochłonne maszyn');
INSERT INTO DOchrZb (Id, NazwaOchrZb) VALUES (0, 'Wentylacja miejscowa wyciągowa');
INSERT INTO DOchrZb (Id, NazwaOchrZb) VALUES (0, 'Osłony stałe elementów ruchomych');
INSERT INTO DOchZbGr (IdGrupy, IdOchrZb) SELECT 70, Id FROM DOchrZb WHERE NazwaOchrZb = 'Obudowy dźwiękochłonne maszyn';
INSERT INTO DOchZbGr (IdGrupy, IdOchrZb) SELECT 10, Id FROM DOchrZb WHERE NazwaOchrZb = 'Wentylacja miejscowa wyciągowa';
INSERT INTO DOchZbGr (IdGrupy, IdOchrZb) SELECT 20, Id FROM DOchrZb WHERE NazwaOchrZb = 'Wentylacja miejscowa wyciągowa';
INSERT INTO DOchZbGr (IdGrupy, IdOchrZb) SELECT 120, Id FROM DOchrZb WHERE NazwaOchrZb = 'Osłony stałe elementów ruchomych';

-- Personal protection, old catalogue.
INSERT INTO DOchrOs (Id, NrDorw, Nazwa, Przeznacz, Przeciwsk, DataWaz) VALUES (0, '01.01', 'Nauszniki przeciwhałasowe', 'Ochrona narządu słuchu przed hałasem', 'Brak', '2030-12-31');
INSERT INTO DOchrOs (Id, NrDorw, Nazwa, Przeznacz, Przeciwsk, DataWaz) VALUES (0, '02.01', 'Półmaska filtrująca', 'Ochrona układu oddechowego przed pyłami', 'Brak', '2030-12-31');
INSERT INTO DOchOsGr (IdWzor, IdGrup) SELECT Id, 70 FROM DOchrOs WHERE Nazwa = 'Nauszniki przeciwhałasowe';
INSERT INTO DOchOsGr (IdWzor, IdGrup) SELECT Id, 20 FROM DOchrOs WHERE Nazwa = 'Półmaska filtrująca';

-- Personal protection, new catalogue.
INSERT INTO DNewOchrOs (Id, NrCertyf, NazwaTyp, ParamOchr, Znak, WymNorm, Status)
  VALUES (0, 'CE-0001/2020', 'Ochronniki słuchu nauszne', 'SNR 30 dB', 'CE', 'PN-EN 352-1', 1);
INSERT INTO DNewOchrOs (Id, NrCertyf, NazwaTyp, ParamOchr, Znak, WymNorm, Status)
  VALUES (0, 'CE-0002/2020', 'Rękawice chroniące przed czynnikami mechanicznymi', 'Poziomy skuteczności 4121', 'CE', 'PN-EN 388', 1);
INSERT INTO DNewOchOsGr (IdOchr, IdGrup) SELECT Id, 70 FROM DNewOchrOs WHERE NazwaTyp = 'Ochronniki słuchu nauszne';
INSERT INTO DNewOchOsGr (IdOchr, IdGrup) SELECT Id, 120 FROM DNewOchrOs WHERE NazwaTyp = 'Rękawice chroniące przed czynnikami mechanicznymi';

-- Own risk-reduction methods (0 individual, 1 collective).
INSERT INTO OMetZmRyz (Id, Nazwa, Rodz) VALUES (0, 'Skrócenie czasu ekspozycji przez rotację na stanowiskach', 0);
INSERT INTO OMetZmRyz (Id, Nazwa, Rodz) VALUES (0, 'Wydzielenie źródeł hałasu w osobnym pomieszczeniu', 1);

-- A measuring laboratory.
INSERT INTO OLab (ID, SkrotNazwa, Nazwa, Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, Nip, NrRegon, KodEKD, NrPIS, BranzaKGN, Email, PlikLogo)
  VALUES (0, 'LabPom', 'Laboratorium Pomiarów Środowiska Pracy (przykład)', 'Przykładowo', 'Przykładowo', 'ul. Pomiarowa 1', '00-001', '000000000', '', '0000000000', '000000000', '', '', '', 'lab@example.invalid', '');
