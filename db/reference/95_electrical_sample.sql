-- SAMPLE DATA, NOT FROM REGULATIONS.
-- Made-up criteria of the low-voltage shock-risk variants (KWPradNis), so that a new database
-- can assess every variant: each variant has as many criteria as its computation reads, the
-- parameters sit on the positions the computation takes them from (the check interval Tk1 on
-- the last criterion of a device or circuit, Tup on the overcurrent device, Idn, Twr and Tk2 on
-- the residual-current device, ...), the two criteria of an insulation monitoring device are
-- mutually exclusive (negative numbers), and the voltage on the primary side Up and the number
-- of work orders Lwy, which have no default, are on a criterion whose fields are always shown
-- (negative IlPar). The wording is a placeholder: replace these rows with the real criteria
-- before relying on results. Circuits (101..127, 130, 132) repeat the rows of their device
-- variant.

-- Variant 1
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 2, 'Kryterium 2 wariantu 1 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 5, 'Kryterium 5 wariantu 1 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 6, 'Kryterium 6 wariantu 1 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (1, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 2
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 2, 'Kryterium 2 wariantu 2 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 5, 'Kryterium 5 wariantu 2 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 6, 'Kryterium 6 wariantu 2 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (2, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 3
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 2, 'Kryterium 2 wariantu 3 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 5, 'Kryterium 5 wariantu 3 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 6, 'Kryterium 6 wariantu 3 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (3, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 4
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 2, 'Kryterium 2 wariantu 4 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 5, 'Kryterium 5 wariantu 4 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 6, 'Kryterium 6 wariantu 4 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (4, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 5
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 2, 'Kryterium 2 wariantu 5 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 5, 'Kryterium 5 wariantu 5 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 6, 'Kryterium 6 wariantu 5 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (5, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 6
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 1, 'Kryterium 1 wariantu 6 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 3, 'Kryterium 3 wariantu 6 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 4, 'Kryterium 4 wariantu 6 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, -5, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, -6, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 7, 'Zastosowano wyłącznik ochronny napięciowy (przykład)', 1, 'Twon/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 8, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 9, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 10, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (6, 11, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 7
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 1, 'Kryterium 1 wariantu 7 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 3, 'Kryterium 3 wariantu 7 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 4, 'Kryterium 4 wariantu 7 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, -5, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, -6, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (7, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 8
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 1, 'Kryterium 1 wariantu 8 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 3, 'Kryterium 3 wariantu 8 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 4, 'Kryterium 4 wariantu 8 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, -5, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, -6, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (8, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 9
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (9, 1, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (9, -2, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (9, -3, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (9, 4, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (9, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (9, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 10
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 1, 'Kryterium 1 wariantu 10 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 2, 'Kryterium 2 wariantu 10 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 4, 'Kryterium 4 wariantu 10 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 5, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 6, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (10, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 11
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 1, 'Kryterium 1 wariantu 11 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 2, 'Kryterium 2 wariantu 11 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 4, 'Kryterium 4 wariantu 11 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 5, 'Kryterium 5 wariantu 11 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 7, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (11, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 12
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 1, 'Kryterium 1 wariantu 12 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 2, 'Kryterium 2 wariantu 12 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 4, 'Kryterium 4 wariantu 12 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 5, 'Zastosowano wyłącznik ochronny napięciowy (przykład)', 1, 'Twon/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 7, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (12, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 13
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 1, 'Kryterium 1 wariantu 13 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 3, 'Kryterium 3 wariantu 13 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 4, 'Kryterium 4 wariantu 13 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 5, 'Kryterium 5 wariantu 13 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 7, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (13, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 14
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (14, 1, 'Urządzenie odbiorcze jest w dobrym stanie technicznym (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (14, 2, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (14, 3, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (14, 4, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 15
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (15, 1, 'Kryterium 1 wariantu 15 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (15, 2, 'Kryterium 2 wariantu 15 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (15, 3, 'Kryterium 3 wariantu 15 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (15, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (15, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (15, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 16
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 1, 'Kryterium 1 wariantu 16 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 2, 'Kryterium 2 wariantu 16 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 3, 'Kryterium 3 wariantu 16 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 5, 'Kryterium 5 wariantu 16 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (16, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 17
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 1, 'Kryterium 1 wariantu 17 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 2, 'Kryterium 2 wariantu 17 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 3, 'Kryterium 3 wariantu 17 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 5, 'Kryterium 5 wariantu 17 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (17, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 18
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (18, 1, 'Kryterium 1 wariantu 18 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (18, 2, 'Kryterium 2 wariantu 18 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (18, 3, 'Kryterium 3 wariantu 18 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (18, 4, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (18, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (18, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 19
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (19, 1, 'Stanowisko jest izolowane od ziemi (przykład)', 1, 'Rst/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (19, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (19, 3, 'Kryterium 3 wariantu 19 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (19, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (19, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 20
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (20, 1, 'Stanowisko jest izolowane od ziemi (przykład)', 1, 'Rst/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (20, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (20, 3, 'Kryterium 3 wariantu 20 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (20, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (20, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 21
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (21, 1, 'Kryterium 1 wariantu 21 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (21, 2, 'Kryterium 2 wariantu 21 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (21, 3, 'Kryterium 3 wariantu 21 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (21, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (21, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (21, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 22
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 1, 'Kryterium 1 wariantu 22 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 2, 'Kryterium 2 wariantu 22 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 3, 'Kryterium 3 wariantu 22 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 4, 'Kryterium 4 wariantu 22 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 5, 'Kryterium 5 wariantu 22 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 6, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 7, 'Kryterium 7 wariantu 22 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 8, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (22, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 23
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 1, 'Kryterium 1 wariantu 23 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 2, 'Kryterium 2 wariantu 23 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 3, 'Kryterium 3 wariantu 23 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 4, 'Kryterium 4 wariantu 23 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 5, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (23, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 24
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 1, 'Kryterium 1 wariantu 24 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 2, 'Kryterium 2 wariantu 24 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 3, 'Kryterium 3 wariantu 24 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 4, 'Kryterium 4 wariantu 24 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 5, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (24, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 25
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 1, 'Kryterium 1 wariantu 25 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 3, 'Kryterium 3 wariantu 25 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 4, 'Kryterium 4 wariantu 25 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 5, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (25, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 26
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 1, 'Kryterium 1 wariantu 26 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 3, 'Kryterium 3 wariantu 26 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 4, 'Kryterium 4 wariantu 26 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 5, 'Kryterium 5 wariantu 26 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (26, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 27
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (27, 1, 'Kryterium 1 wariantu 27 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (27, 2, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (27, 3, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (27, 4, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 28
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (28, 1, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (28, 2, 'Kryterium 2 wariantu 28 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (28, 3, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (28, 4, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 29
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (29, 1, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (29, 2, 'Kryterium 2 wariantu 29 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (29, 3, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (29, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (29, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 30
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (30, 1, 'Urządzenie odbiorcze jest w dobrym stanie technicznym (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (30, 2, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (30, 3, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 31
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, 1, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, 2, 'Kryterium 2 wariantu 31 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, -3, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, -4, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, 5, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (31, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 32
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (32, 1, 'Kryterium 1 wariantu 32 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (32, 2, 'Kryterium 2 wariantu 32 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (32, 3, 'Kryterium 3 wariantu 32 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (32, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (32, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (32, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 33
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (33, 1, 'Stanowisko jest izolowane od ziemi (przykład)', 1, 'Rst/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (33, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (33, 3, 'Kryterium 3 wariantu 33 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (33, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (33, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 34
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (34, 1, 'Stanowisko jest izolowane od ziemi (przykład)', 1, 'Rst/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (34, 2, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (34, 3, 'Kryterium 3 wariantu 34 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (34, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (34, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 101
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 2, 'Kryterium 2 wariantu 101 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 5, 'Kryterium 5 wariantu 101 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 6, 'Kryterium 6 wariantu 101 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (101, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 102
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 2, 'Kryterium 2 wariantu 102 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 5, 'Kryterium 5 wariantu 102 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 6, 'Kryterium 6 wariantu 102 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (102, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 103
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 2, 'Kryterium 2 wariantu 103 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 5, 'Kryterium 5 wariantu 103 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 6, 'Kryterium 6 wariantu 103 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (103, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 104
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 2, 'Kryterium 2 wariantu 104 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 5, 'Kryterium 5 wariantu 104 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 6, 'Kryterium 6 wariantu 104 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (104, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 105
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 1, 'Części czynne są osłonięte lub umieszczone poza zasięgiem ręki (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 2, 'Kryterium 2 wariantu 105 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 4, 'Przewód ochronny jest ciągły i prawidłowo przyłączony (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 5, 'Kryterium 5 wariantu 105 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 6, 'Kryterium 6 wariantu 105 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (105, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 106
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 1, 'Kryterium 1 wariantu 106 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 3, 'Kryterium 3 wariantu 106 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 4, 'Kryterium 4 wariantu 106 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, -5, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, -6, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 7, 'Zastosowano wyłącznik ochronny napięciowy (przykład)', 1, 'Twon/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 8, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 9, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 10, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (106, 11, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 107
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 1, 'Kryterium 1 wariantu 107 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 3, 'Kryterium 3 wariantu 107 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 4, 'Kryterium 4 wariantu 107 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, -5, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, -6, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (107, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 108
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 1, 'Kryterium 1 wariantu 108 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 3, 'Kryterium 3 wariantu 108 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 4, 'Kryterium 4 wariantu 108 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, -5, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, -6, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 7, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 8, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (108, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 109
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (109, 1, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (109, -2, 'Urządzenie do kontroli stanu izolacji działa na wyłączenie (przykład)', 3, 'Tk3/Rp/Tuksiw/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (109, -3, 'Urządzenie do kontroli stanu izolacji działa na sygnalizację (przykład)', 2, 'Tk3/Rp/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (109, 4, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (109, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (109, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 110
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 1, 'Kryterium 1 wariantu 110 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 2, 'Kryterium 2 wariantu 110 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 4, 'Kryterium 4 wariantu 110 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 5, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 6, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (110, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 111
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 1, 'Kryterium 1 wariantu 111 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 2, 'Kryterium 2 wariantu 111 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 4, 'Kryterium 4 wariantu 111 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 5, 'Kryterium 5 wariantu 111 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 7, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (111, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 112
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 1, 'Kryterium 1 wariantu 112 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 2, 'Kryterium 2 wariantu 112 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 3, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 4, 'Kryterium 4 wariantu 112 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 5, 'Zastosowano wyłącznik ochronny napięciowy (przykład)', 1, 'Twon/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 7, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (112, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 113
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 1, 'Kryterium 1 wariantu 113 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 3, 'Kryterium 3 wariantu 113 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 4, 'Kryterium 4 wariantu 113 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 5, 'Kryterium 5 wariantu 113 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 7, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 8, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (113, 9, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 114
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (114, 1, 'Urządzenie odbiorcze jest w dobrym stanie technicznym (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (114, 2, 'Zastosowano wyłącznik różnicowoprądowy (przykład)', 3, 'Idn/Twr/Tk2/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (114, 3, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (114, 4, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 115
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (115, 1, 'Kryterium 1 wariantu 115 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (115, 2, 'Kryterium 2 wariantu 115 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (115, 3, 'Kryterium 3 wariantu 115 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (115, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (115, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (115, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 116
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 1, 'Kryterium 1 wariantu 116 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 2, 'Kryterium 2 wariantu 116 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 3, 'Kryterium 3 wariantu 116 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 5, 'Kryterium 5 wariantu 116 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (116, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 117
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 1, 'Kryterium 1 wariantu 117 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 2, 'Kryterium 2 wariantu 117 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 3, 'Kryterium 3 wariantu 117 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 5, 'Kryterium 5 wariantu 117 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (117, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 118
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (118, 1, 'Kryterium 1 wariantu 118 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (118, 2, 'Kryterium 2 wariantu 118 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (118, 3, 'Kryterium 3 wariantu 118 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (118, 4, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (118, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (118, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 119
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (119, 1, 'Stanowisko jest izolowane od ziemi (przykład)', 1, 'Rst/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (119, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (119, 3, 'Kryterium 3 wariantu 119 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (119, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (119, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 120
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (120, 1, 'Stanowisko jest izolowane od ziemi (przykład)', 1, 'Rst/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (120, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (120, 3, 'Kryterium 3 wariantu 120 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (120, 4, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (120, 5, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 121
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (121, 1, 'Kryterium 1 wariantu 121 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (121, 2, 'Kryterium 2 wariantu 121 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (121, 3, 'Kryterium 3 wariantu 121 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (121, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (121, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (121, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 122
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 1, 'Kryterium 1 wariantu 122 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 2, 'Kryterium 2 wariantu 122 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 3, 'Kryterium 3 wariantu 122 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 4, 'Kryterium 4 wariantu 122 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 5, 'Kryterium 5 wariantu 122 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 6, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 7, 'Kryterium 7 wariantu 122 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 8, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 9, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (122, 10, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 123
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 1, 'Kryterium 1 wariantu 123 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 2, 'Kryterium 2 wariantu 123 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 3, 'Kryterium 3 wariantu 123 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 4, 'Kryterium 4 wariantu 123 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 5, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (123, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 124
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 1, 'Kryterium 1 wariantu 124 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 2, 'Kryterium 2 wariantu 124 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 3, 'Kryterium 3 wariantu 124 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 4, 'Kryterium 4 wariantu 124 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 5, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (124, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 125
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 1, 'Kryterium 1 wariantu 125 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 3, 'Kryterium 3 wariantu 125 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 4, 'Kryterium 4 wariantu 125 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 5, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 6, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (125, 7, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 126
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 1, 'Kryterium 1 wariantu 126 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 2, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 3, 'Kryterium 3 wariantu 126 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 4, 'Kryterium 4 wariantu 126 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 5, 'Kryterium 5 wariantu 126 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 6, 'Urządzenie przetężeniowe zapewnia samoczynne wyłączenie zasilania (przykład)', 1, 'Tup/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 7, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (126, 8, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 127
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (127, 1, 'Kryterium 1 wariantu 127 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (127, 2, 'Urządzenie odbiorcze jest kontrolowane okresowo (przykład)', 1, 'Tk4/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (127, 3, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (127, 4, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 130
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (130, 1, 'Urządzenie odbiorcze jest w dobrym stanie technicznym (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (130, 2, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (130, 3, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 132
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (132, 1, 'Kryterium 1 wariantu 132 (przykład)', -1, 'Up/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (132, 2, 'Kryterium 2 wariantu 132 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (132, 3, 'Kryterium 3 wariantu 132 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (132, 4, 'Izolacja podstawowa urządzenia jest sprawna (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (132, 5, 'Pracownicy są przeszkoleni w zakresie bezpiecznej obsługi urządzeń (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (132, 6, 'Stan ochrony przeciwporażeniowej jest kontrolowany okresowo (przykład)', 1, 'Tk1/');

-- Variant 201
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 1, 'Prace wykonywane są na polecenie pisemne (przykład)', -1, 'Lwy/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 2, 'Krok 2 procedury pracy wariantu 201 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 3, 'Krok 3 procedury pracy wariantu 201 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 4, 'Krok 4 procedury pracy wariantu 201 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 5, 'Krok 5 procedury pracy wariantu 201 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 6, 'Krok 6 procedury pracy wariantu 201 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (201, 7, 'Krok 7 procedury pracy wariantu 201 (przykład)', 0, '');

-- Variant 202
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (202, 1, 'Prace wykonywane są na polecenie pisemne (przykład)', -1, 'Lwy/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (202, 2, 'Krok 2 procedury pracy wariantu 202 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (202, 3, 'Krok 3 procedury pracy wariantu 202 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (202, 4, 'Krok 4 procedury pracy wariantu 202 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (202, 5, 'Krok 5 procedury pracy wariantu 202 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (202, 6, 'Krok 6 procedury pracy wariantu 202 (przykład)', 0, '');

-- Variant 203
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 1, 'Prace wykonywane są na polecenie pisemne (przykład)', -1, 'Lwy/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 2, 'Krok 2 procedury pracy wariantu 203 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 3, 'Krok 3 procedury pracy wariantu 203 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 4, 'Krok 4 procedury pracy wariantu 203 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 5, 'Krok 5 procedury pracy wariantu 203 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 6, 'Krok 6 procedury pracy wariantu 203 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (203, 7, 'Krok 7 procedury pracy wariantu 203 (przykład)', 0, '');

-- Variant 204
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 1, 'Prace wykonywane są na polecenie pisemne (przykład)', -1, 'Lwy/');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 2, 'Krok 2 procedury pracy wariantu 204 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 3, 'Krok 3 procedury pracy wariantu 204 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 4, 'Krok 4 procedury pracy wariantu 204 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 5, 'Krok 5 procedury pracy wariantu 204 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 6, 'Krok 6 procedury pracy wariantu 204 (przykład)', 0, '');
INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (204, 7, 'Krok 7 procedury pracy wariantu 204 (przykład)', 0, '');

-- SAMPLE DATA, NOT FROM REGULATIONS.
-- Made-up probability thresholds P1 and P2 of the five probability-index hazards, one row each as
-- the thresholds dialog writes it, so that a new database rates an index into three intervals
-- (with empty tables every index would rate high). Set the real thresholds in the administration
-- window "Wskaźniki prawdopodobieństwa" before relying on the ratings.
INSERT INTO DPrwMech (MchP1, MchP2, DataWpr, DataObow, Id) VALUES (0.3, 0.6, '1900-01-01', '2100-01-01', 1);
INSERT INTO DPrwWybuch (WchP1, WchP2, DataWpr, DataObow, Id) VALUES (0.3, 0.6, '1900-01-01', '2100-01-01', 1);
INSERT INTO DPrwPol (PolP1, PolP2, DataWpr, DataObow, Id) VALUES (0.3, 0.6, '1900-01-01', '2100-01-01', 1);
INSERT INTO DPrwPradNis (WPnP1, WPnP2, DataWpr, DataObow, Id) VALUES (0.000001, 0.0001, '1900-01-01', '2100-01-01', 1);
INSERT INTO DPrwPradWys (WPwP1, WPwP2, DataWpr, DataObow, Id) VALUES (0.3, 0.6, '1900-01-01', '2100-01-01', 1);

-- The item lists of the low-voltage input window (DDanePradNis). The worker and source kinds,
-- network types, phases, ways of use, kinds of elements, touch frequencies and durations and the
-- kinds of work carry the window's texts; the voltages are plain numbers (read as whole volts);
-- the shock-condition wordings are SAMPLE texts. The row "KONIEC" ends the lists.
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (1, 1, 'Użytkownik urządzeń elektrycznych');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (1, 2, 'Osoba zajmująca się budową i eksploatacją urządzeń elektrycznych');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (2, 1, 'Urządzenie(a) elektryczne odbiorcze (maszyna lub odbiornik elektryczny)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (2, 2, 'Obwód instalacji elektrycznej');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 1, '12');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 2, '24');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 3, '42');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 4, '230');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 5, '400');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 6, '500');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 7, '690');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (3, 8, '1000');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (4, 1, 'Duża rezystancja ciała, warunki suche lub normalna wilgotność (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (4, 2, 'Mała rezystancja ciała, pomieszczenia wilgotne lub na zewnątrz (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (4, 3, 'Bardzo mała rezystancja ciała, mokro lub zanurzenie w wodzie (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (4, 4, 'Bardzo mała rezystancja ciała, wymuszony ciągły kontakt z dużymi powierzchniami przewodzącymi (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (5, 1, 'TN – C');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (5, 2, 'TN – C – S');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (5, 3, 'TN – S');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (5, 4, 'TT');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (5, 5, 'IT');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (5, 6, '---');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (8, 1, 'Jednofazowe');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (8, 2, 'Trójfazowe');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (10, 1, 'Urządzenie elektryczne ręczne lub przeznaczone do przemieszczania w czasie użytkowania');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (10, 2, 'Urządzenie elektryczne stałe lub stacjonarne');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (11, 1, 'Kontakt ciągły (raz dziennie lub częściej)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (11, 2, 'Kontakt częsty (średnio raz w tygodniu)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (11, 3, 'Kontakt rzadki (średnio raz w miesiącu) ');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (11, 4, 'Praktycznie brak kontaktu (średnio raz w roku)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (12, 1, 'Długotrwały (1 – 8 h)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (12, 2, 'Średni (do 1 h)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (12, 3, 'Krótkotrwały (do 1 min)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 1, '12');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 2, '24');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 3, '42');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 4, '230');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 5, '400');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 6, '500');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 7, '690');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (103, 8, '1000');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (104, 1, 'Duża rezystancja ciała, warunki suche lub normalna wilgotność (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (104, 2, 'Mała rezystancja ciała, pomieszczenia wilgotne lub na zewnątrz (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (104, 3, 'Bardzo mała rezystancja ciała, mokro lub zanurzenie w wodzie (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (104, 4, 'Bardzo mała rezystancja ciała, wymuszony ciągły kontakt z dużymi powierzchniami przewodzącymi (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (105, 1, 'TN – C');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (105, 2, 'TN – C – S');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (105, 3, 'TN – S');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (105, 4, 'TT');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (105, 5, 'IT');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (105, 6, '---');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (108, 1, 'Jednofazowe');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (108, 2, 'Trójfazowe');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (110, 1, 'Elementy przenośne instalacji');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (110, 2, 'Elementy stałe instalacji');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (111, 1, 'Kontakt ciągły (raz dziennie lub częściej)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (111, 2, 'Kontakt częsty (średnio raz w tygodniu)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (111, 3, 'Kontakt rzadki (średnio raz w miesiącu) ');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (111, 4, 'Praktycznie brak kontaktu (średnio raz w roku)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (112, 1, 'Długotrwały (1 – 8 h)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (112, 2, 'Średni (do 1 h)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (112, 3, 'Krótkotrwały (do 1 min)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 1, '12');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 2, '24');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 3, '42');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 4, '230');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 5, '400');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 6, '500');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 7, '690');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (203, 8, '1000');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (204, 1, 'Duża rezystancja ciała, warunki suche lub normalna wilgotność (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (204, 2, 'Mała rezystancja ciała, pomieszczenia wilgotne lub na zewnątrz (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (204, 3, 'Bardzo mała rezystancja ciała, mokro lub zanurzenie w wodzie (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (204, 4, 'Bardzo mała rezystancja ciała, wymuszony ciągły kontakt z dużymi powierzchniami przewodzącymi (przykład)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (213, 1, 'Praca przy urzadzeniach elektroenergetycznych do 1 kV pod napieciem (PPN)');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (213, 2, 'Praca przy urzadzeniach elektroenergetycznych do 1 kV wylaczonych');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (213, 3, 'Praca przy urzadzeniach elektroenergetycznych do 1 kV czesciowo pod napieciem w warunkach szczególnego zagrozenia');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (213, 4, 'Praca przy urzadzeniach elektroenergetycznych do 1 kV wylaczonych w warunkach szczególnego zagrozenia');
INSERT INTO DDanePradNis (IdPoz, NrElPoz, Nazwa) VALUES (1000, 1, 'KONIEC');

-- Room kinds of the electrical sources (SAMPLE): test intervals in years.
INSERT INTO DRodzPomieszPrad (IDPomiesz, Nazwa, TERMREZ, TERMOPP) VALUES (1, 'Pomieszczenie suche (przykład)', 5, 5);
INSERT INTO DRodzPomieszPrad (IDPomiesz, Nazwa, TERMREZ, TERMOPP) VALUES (2, 'Pomieszczenie wilgotne (przykład)', 1, 1);

-- High-voltage workstation kinds, device groups and one delivered C/P table (SAMPLE, made up: the
-- real dictionaries and tables come with the enterprise's own data). The first four characters of
-- a group's name are its device code. The kinds' names do not sort in ID order.
INSERT INTO DStanPradWys (ID, NazwaStan) VALUES (1, 'Monter sieci SN (przykład)');
INSERT INTO DStanPradWys (ID, NazwaStan) VALUES (2, 'Dyżurny stacji WN (przykład)');
INSERT INTO DGrUrzPradWys (ID, NazwaGrUrz) VALUES (1, 'RS01 Rozdzielnia średniego napięcia (przykład)');
INSERT INTO DGrUrzPradWys (ID, NazwaGrUrz) VALUES (2, 'TR02 Transformator (przykład)');
INSERT INTO DGrUrzPradWys (ID, NazwaGrUrz) VALUES (3, 'LN03 Linia napowietrzna (przykład)');
INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) VALUES (1, 1, 1, 2, 2, 1, 1, 0, 0);
INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) VALUES (1, 1, 2, 2, 1, 1, 0, 0, 0);
INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) VALUES (1, 1, 3, 2, 2, 1, 1, -1, 0);
INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) VALUES (1, 1, 4, 2, 1, 1, 0, -1, 0);
INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) VALUES (1, 1, 5, 2, 2, 1, 1, 0, 0);
INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) VALUES (1, 1, 6, 1, 1, 0, 0, -1, 0);

-- SAMPLE DATA, NOT FROM REGULATIONS: criteria of the sample mechanical factors (KWMECH) and of the
-- sample special factor's criterion type 1 (KWOper), so that the criteria cards can be filled in.
-- Replace them with the real lists before relying on results.
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2001, 1, 'Osłony ruchomych elementów są kompletne (przykład)', 3, 0);
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2001, 2, 'Urządzenia zatrzymania awaryjnego działają (przykład)', 2, 0);
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2001, 3, 'Pracownicy są przeszkoleni w obsłudze maszyny (przykład)', 1, 0);
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2002, 1, 'Powierzchnie są utrzymywane w czystości (przykład)', 2, 0);
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2002, 2, 'Nierówności są oznakowane (przykład)', 1, 0);
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2003, 1, 'Ostre krawędzie są zabezpieczone (przykład)', 3, 0);
INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) VALUES (2003, 2, 'Pracownicy stosują rękawice ochronne (przykład)', 2, 0);
INSERT INTO KWOper (IDKRYTERIUM, KRYTERIUM, WAGA, NrTypKryt, RODZKRYT, OPIS) VALUES (1, 'Wyposażenie w środki przymusu bezpośredniego (przykład)', 3, 1, 0, '0 - brak, 1 - częściowe, 2 - pełne (przykład)');
INSERT INTO KWOper (IDKRYTERIUM, KRYTERIUM, WAGA, NrTypKryt, RODZKRYT, OPIS) VALUES (2, 'Działanie w pojedynkę (przykład)', -2, 1, 0, '0 - nigdy, 1 - czasem, 2 - zawsze (przykład)');
INSERT INTO KWOper (IDKRYTERIUM, KRYTERIUM, WAGA, NrTypKryt, RODZKRYT, OPIS) VALUES (3, 'Znajomość terenu działania (przykład)', 0, 1, 0, '0 - brak, 1 - częściowa, 2 - pełna (przykład)');

-- SAMPLE DATA, NOT FROM REGULATIONS: explosion criteria of factor 4000 (KWWYBUCH) for the activity
-- dictionary; the next activity identifier starts at 1.
INSERT INTO KWWYBUCH (IDKRYTERIUM, KRYTERIUM, WAGA, IDCZYNN, OPIS) VALUES (1, 'Instalacja gazowa jest szczelna (przykład)', 3, 4000, '0 - nieszczelna, 1 - drobne nieszczelności, 2 - szczelna (przykład)');
INSERT INTO KWWYBUCH (IDKRYTERIUM, KRYTERIUM, WAGA, IDCZYNN, OPIS) VALUES (2, 'Urządzenia w wykonaniu przeciwwybuchowym (przykład)', 2, 4000, '0 - brak, 1 - częściowo, 2 - wszystkie (przykład)');
INSERT INTO KWWYBUCH (IDKRYTERIUM, KRYTERIUM, WAGA, IDCZYNN, OPIS) VALUES (3, 'Wentylacja pomieszczenia (przykład)', 1, 4000, '0 - brak, 1 - naturalna, 2 - mechaniczna (przykład)');
INSERT INTO NEXTORD (NEWKEY) VALUES (1);
